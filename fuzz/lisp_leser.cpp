// The AutoLISP reader on any text: it reads expressions until the end or
// stops with a Lispfehler. Every expression it reads prints in readable form,
// and that print reads back, without an error, to a value that prints the same.
#include "Fuzzhilfe.h"

#include "lisp/Drucken.h"
#include "lisp/Leser.h"
#include "lisp/Lispfehler.h"

using namespace standin::lisp;

namespace {

std::optional<Wert> naechster(Leser& leser) {
    try {
        return leser.Naechster();
    } catch (const Lispfehler&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Symboltabelle symbole;
    Leser leser(fuzz::Bytes(daten, groesse), symbole);
    while (const auto wert = naechster(leser)) {
        const std::string gedruckt = Als_text(*wert, true);
        Leser zweiter(gedruckt, symbole);
        const auto wieder = naechster(zweiter);
        fuzz::Sicherstellen(wieder.has_value() && Als_text(*wieder, true) == gedruckt, "Gedrucktes liest sich gleich");
        fuzz::Sicherstellen(!naechster(zweiter), "Gedrucktes ist ein Ausdruck");
    }
    return 0;
}
