// Text of a file that may come from Windows or from Linux: a byte-order mark
// decides, else valid UTF-8 is taken as it is, else Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace standin::zeichnung {

std::string Dateitext(std::string_view bytes);

}  // namespace standin::zeichnung
