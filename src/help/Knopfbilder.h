// The fixed pictures of the windows' buttons, built into the program as 24-bit
// bitmaps; front ends give them to a window's buttons once after creating it,
// before its FormCreate. They belong to the program, not to the installation,
// so an installation needs no folder for them.
#pragma once

#include "plattform/komponente.h"

namespace U_EImage {

void Knopfbilder_laden(plattform::TForm& fenster);

}  // namespace U_EImage
