// The text that "zeige" prints for a control or a program-wide value.
#pragma once

#include "plattform/komponente.h"

#include <ostream>
#include <string>

// Prints the control's state under the name the script used; relative picture
// paths are taken from `programmpfad`. False when the control is of no kind
// that can be shown.
bool Steuerelement_zeigen(std::ostream& aus, const std::string& name, const plattform::TComponent& element,
                          const std::string& programmpfad);
