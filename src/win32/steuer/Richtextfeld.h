// A rich-text box as the system's RichEdit control (Msftedit): documents go in
// and out as RTF through the control; plain-text mode for code.
#pragma once

#include "app/Fensterplan.h"

#include <windows.h>

namespace plattform {
class TRichEdit;
}

namespace win32 {

class Ausloeser;

// A child window of `eltern` at `ort`, bound to the model both ways; it goes
// with its parent. `nur_lesen`: a note the user reads but does not edit.
HWND Richtextfeld_erzeugen(HWND eltern, plattform::TRichEdit& modell, const Fensterplan::Rechteck& ort, bool nur_lesen,
                           Ausloeser& ausloeser);

}  // namespace win32
