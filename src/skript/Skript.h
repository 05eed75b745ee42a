// The script front end: runs the program headless, driven by a script.
#pragma once

#include <istream>
#include <ostream>

// Runs start-up and then the script's lines. Returns 0 when the script ran to its
// end or the program ended, 2 for a malformed line (reported on `fehler`).
int Skript_ausfuehren(std::istream& skript, std::ostream& ausgabe, std::ostream& fehler);
