// Line types that LINETYPE can load: from a .lin file when one exists at the
// given path, else from the standard metric definitions the stand-in knows.
#pragma once

#include "zeichnung/Zeichnung.h"

#include <optional>
#include <string>

namespace standin::zeichnung {

// The definition of `name` in the text of a .lin file. Elements in brackets
// (shapes, text) are left out; the stand-in draws no complex line types.
std::optional<Linientyp> Linientyp_aus_lin(std::string_view lin_text, std::string_view name);

// One of the standard line types of acadiso.lin (CENTER, HIDDEN, DASHED, ...).
std::optional<Linientyp> Standard_linientyp(std::string_view name);

}  // namespace standin::zeichnung
