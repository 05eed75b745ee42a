// The fixed pictures of the windows' buttons, kept as 24-bit bitmaps in the
// installation folder "Knopfbilder\"; front ends load them once after creating
// a window, before its FormCreate.
#pragma once

#include "plattform/komponente.h"

namespace U_EImage {

// Throws the file's error when a picture cannot be read; the pictures loaded
// before it stay.
void Knopfbilder_laden(plattform::TForm& fenster);

}  // namespace U_EImage
