// What the entry point needs of the native window, without the Windows headers.
#pragma once

namespace win32 {

// Runs the desktop program until its main window closes; returns the exit status.
int Fenster_starten();

// A program of the window subsystem has no console: a script's output goes
// to the handles it inherited, else to the console of the program that
// started it.
void Konsole_anschliessen();

}  // namespace win32
