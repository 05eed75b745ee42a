// The automation wire as the stand-in receives it: the input arrives on a
// socket and is read frame by frame. A frame that decodes as a request encodes
// to a text that decodes to the same request, and the stand-in's application
// object answers it; any frame read as an answer value survives encoding too.
#include "Fuzzhilfe.h"

#include "server/Anwendung.h"

#include "plattform/automation_protokoll.h"

#include <sys/socket.h>
#include <unistd.h>

namespace protokoll = plattform::automation;

namespace {

bool gleich(const protokoll::Anfrage& a, const protokoll::Anfrage& b) {
    return a.verb == b.verb && a.objekt == b.objekt && a.name == b.name && a.argument == b.argument;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static std::ostream aus(nullptr);
    static standin::server::Anwendung anwendung(standin::server::Optionen{.ohne_zeichnung = true}, aus);

    int enden[2];
    fuzz::Sicherstellen(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, enden) == 0, "socketpair");
    // What does not fit into the socket's buffer is left out; inputs are small.
    [[maybe_unused]] const ssize_t gesendet = ::send(enden[1], daten, groesse, MSG_DONTWAIT | MSG_NOSIGNAL);
    ::shutdown(enden[1], SHUT_WR);

    while (const auto rahmen = protokoll::Rahmen_empfangen(enden[0])) {
        const protokoll::Wert wert = protokoll::Wert_dekodieren(*rahmen);
        fuzz::Sicherstellen(protokoll::Wert_dekodieren(protokoll::Wert_kodieren(wert)) == wert, "Wert übersteht das Kodieren");
        const auto anfrage = protokoll::Anfrage_dekodieren(*rahmen);
        if (!anfrage) continue;
        const auto wieder = protokoll::Anfrage_dekodieren(protokoll::Anfrage_kodieren(*anfrage));
        fuzz::Sicherstellen(wieder && gleich(*wieder, *anfrage), "Anfrage übersteht das Kodieren");
        anwendung.Bearbeiten(*anfrage);
    }
    ::close(enden[0]);
    ::close(enden[1]);
    return 0;
}
