// The automation objects of the stand-in: the application (object "0") and
// its one drawing (object "1"). Each request of the protocol becomes one call
// here; SendCommand evaluates the text, then writes the drawing as DXF, and
// only then answers.
#pragma once

#include "lisp/Auswerter.h"
#include "lisp/Eingabezeile.h"
#include "zeichnung/Befehlszeile.h"
#include "zeichnung/Zeichnung.h"

#include "plattform/automation_protokoll.h"

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace standin::server {

struct Optionen {
    int version = 24;
    bool ohne_zeichnung = false;
    std::string zeichnungsdatei = "Zeichnung1.dxf";
    std::string protokolldatei;  // empty: no protocol
    std::vector<zeichnung::Punkt> punkte{zeichnung::Punkt{}};  // picked in turn

    std::string ProgID() const { return "Autocad.Application." + std::to_string(version); }
};

class Anwendung {
public:
    // Throws std::runtime_error when the protocol file cannot be opened.
    Anwendung(const Optionen& optionen, std::ostream& aus);

    plattform::automation::Wert Bearbeiten(const plattform::automation::Anfrage& anfrage);

private:
    struct Dokument {
        Dokument(std::ostream& aus, const std::vector<zeichnung::Punkt>& punkte)
            : befehlszeile(zeichnung, aus, punkte), auswerter(aus, zeichnung, befehlszeile), eingabe(auswerter) {}
        zeichnung::Zeichnung zeichnung;
        zeichnung::Befehlszeile befehlszeile;
        lisp::Auswerter auswerter;
        lisp::Eingabezeile eingabe;
    };

    void protokollieren(const plattform::automation::Anfrage& anfrage);
    plattform::automation::Wert anwendung(const plattform::automation::Anfrage& anfrage);
    plattform::automation::Wert dokument(const plattform::automation::Anfrage& anfrage);
    void senden(const std::string& text);

    Optionen optionen_;
    std::ostream& aus_;
    std::ofstream protokoll_;
    std::unique_ptr<Dokument> dokument_;
    bool sichtbar_ = false;
};

}  // namespace standin::server
