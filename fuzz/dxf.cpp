// DXF as INSERT reads it: the input's bytes are a block file that the command
// line inserts into a drawing, bringing its entities, line types, text and
// dimension styles along. The drawing must then write DXF that the reader
// takes again.
#include "Fuzzhilfe.h"

#include "zeichnung/Befehlszeile.h"
#include "zeichnung/Dxf_lesen.h"
#include "zeichnung/Dxf_schreiben.h"

#include "plattform/textdatei.h"

using namespace standin::zeichnung;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string datei = fuzz::Arbeitsordner() + "/Block.dxf";
    plattform::Datei_ersetzen(datei, fuzz::Bytes(daten, groesse));

    std::ostream aus(nullptr);
    Zeichnung zeichnung;
    Befehlszeile zeile(zeichnung, aus, {Punkt{}});
    for (const Eingabe& eingabe : {Eingabe("_INSERT"), Eingabe(datei), Eingabe(Punkt{1, 2, 0}), Eingabe(""), Eingabe(""), Eingabe("")})
        zeile.Eingeben(eingabe);
    fuzz::Sicherstellen(!zeile.Aktiv(), "INSERT ist fertig");
    fuzz::Sicherstellen(Dxf_lesen(Dxf_text(zeichnung)).has_value(), "die Zeichnung schreibt lesbares DXF");
    return 0;
}
