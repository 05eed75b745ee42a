// Values as text: prin1 (readable, strings quoted and escaped) and princ
// (strings as they are). Reals show up to six significant digits and at least
// one decimal place, as AutoLISP prints them.
#pragma once

#include "lisp/Wert.h"

#include <string>

namespace standin::lisp {

std::string Als_text(const Wert& wert, bool lesbar);
std::string Reell_als_text(double zahl);

}  // namespace standin::lisp
