// The stand-in's command line on any text: AutoLISP read and evaluated,
// commands run on the drawing, errors printed; then the drawing is written as
// DXF, which its own reader must take.
//
// Evaluation is bounded the way the stand-in bounds it: by the stop flag that
// SIGTERM sets, set here by a watchdog when an input runs too long. A loop
// that never looks at the flag shows up as a libFuzzer timeout.
#include "Fuzzhilfe.h"

#include "lisp/Auswerter.h"
#include "lisp/Eingabezeile.h"
#include "lisp/Lispfehler.h"
#include "zeichnung/Befehlszeile.h"
#include "zeichnung/Dxf_lesen.h"
#include "zeichnung/Dxf_schreiben.h"

#include <chrono>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace standin;

namespace {

constexpr auto Frist = std::chrono::milliseconds(100);

std::mutex wache;
std::optional<std::chrono::steady_clock::time_point> beginn;  // of the input being evaluated

void wachen() {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::lock_guard sperre(wache);
        if (beginn && std::chrono::steady_clock::now() - *beginn > Frist) lisp::Auswerter::unterbrechen = 1;
    }
}

void beginnen() {
    const std::lock_guard sperre(wache);
    lisp::Auswerter::unterbrechen = 0;
    beginn = std::chrono::steady_clock::now();
}

void beenden() {
    const std::lock_guard sperre(wache);
    beginn.reset();
    lisp::Auswerter::unterbrechen = 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Files that commands and load name relatively are looked for in the scratch folder.
    fuzz::Sicherstellen(::chdir(fuzz::Arbeitsordner().c_str()) == 0, "in den Arbeitsordner wechseln");
    std::thread(wachen).detach();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::ostream aus(nullptr);
    zeichnung::Zeichnung zeichnung;
    zeichnung::Befehlszeile befehlszeile(zeichnung, aus, {{7, 8, 0}, {20, 5, 0}});
    lisp::Auswerter auswerter(aus, zeichnung, befehlszeile);
    // The fuzzer must not write files wherever a path it made up leads.
    auswerter.Symbole().Symbol_holen("OPEN")->wert = nullptr;
    lisp::Eingabezeile eingabe(auswerter);

    beginnen();
    try {
        eingabe.Verarbeiten(fuzz::Bytes(daten, groesse));
    } catch (const lisp::Unterbrochen&) {
    }
    beenden();
    fuzz::Sicherstellen(zeichnung::Dxf_lesen(zeichnung::Dxf_text(zeichnung)).has_value(), "die Zeichnung schreibt lesbares DXF");
    return 0;
}
