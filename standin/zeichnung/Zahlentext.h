// Numbers as AutoCAD writes them, shared by rtos and dimension texts.
#pragma once

#include <cstdint>
#include <string>

namespace standin::zeichnung {

// DIMZIN 8 drops trailing zeros, DIMZIN 4 the leading zero.
inline std::string Nullen_unterdruecken(std::string text, std::int32_t dimzin) {
    if ((dimzin & 8) && text.find('.') != std::string::npos) {
        const auto e = text.find_first_of("eE");
        std::string mantisse = text.substr(0, e), rest = e == std::string::npos ? "" : text.substr(e);
        while (mantisse.ends_with('0')) mantisse.pop_back();
        if (mantisse.ends_with('.')) mantisse.pop_back();
        text = mantisse + rest;
    }
    if (dimzin & 4) {
        if (text.starts_with("0.")) text.erase(0, 1);
        if (text.starts_with("-0.")) text.erase(1, 1);
    }
    return text;
}

}  // namespace standin::zeichnung
