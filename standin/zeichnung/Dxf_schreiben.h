// The drawing as DXF text (AutoCAD 2000, AC1015): header, tables with
// handles, block definitions, model space entities and the objects section
// with its dictionaries and layouts.
#pragma once

#include "zeichnung/Zeichnung.h"

#include <string>

namespace standin::zeichnung {

std::string Dxf_text(const Zeichnung& zeichnung);
// Replaces the file atomically; throws EFCreateError naming the file.
void Dxf_schreiben(const Zeichnung& zeichnung, const std::string& pfad);

}  // namespace standin::zeichnung
