#include "zeichnung/Dateitext.h"

#include "plattform/textdatei.h"
#include "plattform/zeichen.h"

namespace standin::zeichnung {

std::string Dateitext(std::string_view bytes) {
    const bool bom = bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    if (!bom && plattform::Utf8(plattform::Utf32(bytes)) == bytes) return std::string(bytes);
    return plattform::Text_dekodieren(bytes);
}

}  // namespace standin::zeichnung
