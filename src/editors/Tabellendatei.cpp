/*
 * Loads a grid from, or saves it to, the file picked in a dialog, and only after that stores the
 * name and shows it in the label; a cancelled dialog leaves all of them as they were.
 */
#include "editors/Tabellendatei.h"

namespace {

void Benennen(const std::string& Name, std::string& Datei, plattform::TLabel& Anzeige) {
    Datei = Name;
    Anzeige.Caption("Filename: " + Datei);
}

}  // namespace

namespace Tabellendatei {

void Oeffnen(TEStringGrid& Tabelle, plattform::TOpenDialog& Dialog, std::string& Datei, plattform::TLabel& Anzeige) {
    if (!Dialog.Execute()) return;
    Tabelle.LoadFromFile(Dialog.FileName);
    Benennen(Dialog.FileName, Datei, Anzeige);
}

void Speichern_unter(TEStringGrid& Tabelle, plattform::TSaveDialog& Dialog, std::string& Datei, plattform::TLabel& Anzeige) {
    if (!Dialog.Execute()) return;
    Tabelle.SaveToFile(Dialog.FileName);
    Benennen(Dialog.FileName, Datei, Anzeige);
}

}  // namespace Tabellendatei
