// The string grid as a native window: fixed header row, current cell, column
// widths, keyboard navigation and in-place editing of the cell the user clicked.
#pragma once

#include "app/Fensterplan.h"

#include <windows.h>

namespace plattform {
class TStringGrid;
}

namespace win32 {

class Ausloeser;

// A child window of `eltern` at `ort`, bound to the model both ways; it goes
// with its parent.
HWND Gitter_erzeugen(HWND eltern, plattform::TStringGrid& modell, const Fensterplan::Rechteck& ort, Ausloeser& ausloeser);

}  // namespace win32
