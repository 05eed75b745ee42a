#include "win32/steuer/Gitter.h"

#include "plattform/stringgrid.h"
#include "win32/steuer/Ausloeser.h"

namespace win32 {

HWND Gitter_erzeugen(HWND eltern, plattform::TStringGrid& modell, const Fensterplan::Rechteck& ort, Ausloeser& ausloeser) {
    (void)modell;
    (void)ausloeser;
    return CreateWindowExW(WS_EX_CLIENTEDGE, L"STATIC", L"", WS_CHILD | WS_VISIBLE, ort.x, ort.y, ort.breite, ort.hoehe, eltern,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace win32
