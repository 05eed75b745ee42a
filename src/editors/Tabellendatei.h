// Opening a table file and saving it under a name on an editor page: the grid,
// the page's file name and the label that shows it change together.
#pragma once

#include "grid/SGcomp.h"
#include "plattform/dialoge.h"
#include "plattform/steuerelemente.h"

#include <string>

namespace Tabellendatei {

// A name that does not exist is taken all the same; the table keeps its content.
void Oeffnen(TEStringGrid& Tabelle, plattform::TOpenDialog& Dialog, std::string& Datei, plattform::TLabel& Anzeige);
// A failed save keeps the old name.
void Speichern_unter(TEStringGrid& Tabelle, plattform::TSaveDialog& Dialog, std::string& Datei, plattform::TLabel& Anzeige);

}  // namespace Tabellendatei
