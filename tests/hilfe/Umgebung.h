// setenv and unsetenv for tests on Windows, where MinGW lacks them. Values go
// into the wide environment as UTF-8 text decoded, as the program reads them.
#pragma once

#include <cstdlib>

#ifdef _WIN32
#include "plattform/zeichen.h"

#include <string>

inline std::wstring Umgebung_breit(const char* utf8) {
    const std::u16string einheiten = plattform::Utf16(utf8);
    return {einheiten.begin(), einheiten.end()};
}
inline int setenv(const char* name, const char* wert, int) { return ::_wputenv_s(Umgebung_breit(name).c_str(), Umgebung_breit(wert).c_str()); }
inline int unsetenv(const char* name) { return ::_wputenv_s(Umgebung_breit(name).c_str(), L""); }
#endif
