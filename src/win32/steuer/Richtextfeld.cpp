#include "win32/steuer/Richtextfeld.h"

#include "plattform/richedit.h"
#include "win32/steuer/Ausloeser.h"

namespace win32 {

HWND Richtextfeld_erzeugen(HWND eltern, plattform::TRichEdit& modell, const Fensterplan::Rechteck& ort, bool nur_lesen,
                           Ausloeser& ausloeser) {
    (void)modell;
    (void)ausloeser;
    DWORD stil = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE;
    if (nur_lesen) stil |= ES_READONLY;
    return CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", stil, ort.x, ort.y, ort.breite, ort.hoehe, eltern, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

}  // namespace win32
