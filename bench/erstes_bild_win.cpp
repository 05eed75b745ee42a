// The native window's start for the start bench: builds and starts the window
// as rotwendler.exe does, lets it paint everything that waits, then prints
// "RSS HWM MELDUNGEN" in kB and ends. A message box of the start is answered
// and counted, so that the run goes on to its first paint.
#include "win32/Programm.h"
#include "windows/Meldungsantwort.h"

#include <psapi.h>

#include <cstdio>

namespace {

int meldungen = 0;

void CALLBACK Meldungen_beantworten(HWND, UINT, UINT_PTR, DWORD) {
    if (Meldung_beantworten()) ++meldungen;
}

}  // namespace

int main() {
    ::SetTimer(nullptr, 0, 1, Meldungen_beantworten);
    win32::Programm programm;
    programm.Starten();
    // Starten paints the main window; its controls paint from the queue.
    programm.Leerlauf();
    PROCESS_MEMORY_COUNTERS speicher{};
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &speicher, sizeof speicher);
    std::printf("%zu %zu %d\n", speicher.WorkingSetSize / 1024, speicher.PeakWorkingSetSize / 1024, meldungen);
    std::fflush(stdout);
    ::ExitProcess(0);
}
