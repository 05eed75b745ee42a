// The AutoCAD link: the only road to AutoCAD, the process test and the
// administrator-rights probe.
#pragma once

#include <string>
#include <vector>

class TMainform;

namespace U_Dallg {

// True when AutoCAD answers under the form's Acadversion and has an active
// drawing; keeps both references in the form. Shows nothing.
bool Acad_verbinden(TMainform& form);
// Hands the text and one blank to AutoCAD's active drawing; sets Sendefehler.
// An error AutoCAD reports while being made visible or running the text is not
// caught here.
bool Acad_Befehl_senden(TMainform& form, const std::string& Befehl);
// Settles the ProgID at start-up from "Acadver.INI", correcting the file when
// the stored one does not answer; false after its failure message.
bool Acadversion_festlegen(TMainform& form);

void Prozessliste_holen(std::vector<std::string>& Liste);
// Whole-name comparison without regard to letter case.
bool Prozess_laeuft(const std::string& Name);
std::string Systemverzeichnis_holen();
// True when a file could be copied into the system folder.
bool Adminrechte_pruefen(const std::string& Programmpfad);

}  // namespace U_Dallg
