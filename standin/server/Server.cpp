#include "server/Server.h"

#include "lisp/Lispfehler.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

namespace standin::server {

namespace protokoll = plattform::automation;

namespace {

// A client that stops halfway through a frame must not hold the server.
constexpr int Empfangsfrist_sekunden = 10;

// One request of a client; false when the connection is finished.
bool anfrage_bedienen(int fd, Anwendung& anwendung) {
    const auto rahmen = protokoll::Rahmen_empfangen(fd);
    if (!rahmen) return false;
    const auto anfrage = protokoll::Anfrage_dekodieren(*rahmen);
    protokoll::Wert antwort = protokoll::Fehlerwert{"Ungültige Anfrage."};
    if (anfrage) {
        try {
            antwort = anwendung.Bearbeiten(*anfrage);
        } catch (const lisp::Unterbrochen&) {
            antwort = protokoll::Fehlerwert{"Der Stand-in wird beendet."};
        }
    }
    return protokoll::Rahmen_senden(fd, protokoll::Wert_kodieren(antwort));
}

}  // namespace

void Bedienen(int lauscher, int stopp, Anwendung& anwendung, std::ostream& meldungen) {
    std::vector<int> kunden;
    for (;;) {
        std::vector<pollfd> warten{{stopp, POLLIN, 0}, {lauscher, POLLIN, 0}};
        for (int fd : kunden) warten.push_back({fd, POLLIN, 0});
        if (::poll(warten.data(), warten.size(), -1) < 0) {
            if (errno == EINTR) continue;
            meldungen << "poll: " << errno << std::endl;
            break;
        }
        if (warten[0].revents) break;
        if (warten[1].revents & POLLIN) {
            const int fd = ::accept4(lauscher, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0 && !protokoll::Partner_ist_eigener_Benutzer(fd)) {
                meldungen << "Verbindung eines fremden Benutzers abgewiesen" << std::endl;
                ::close(fd);
            } else if (fd >= 0) {
                const timeval frist{Empfangsfrist_sekunden, 0};
                ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &frist, sizeof frist);
                ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &frist, sizeof frist);
                kunden.push_back(fd);
            }
        }
        for (std::size_t i = 2; i < warten.size(); ++i) {
            if (!warten[i].revents) continue;
            if ((warten[i].revents & POLLIN) && anfrage_bedienen(warten[i].fd, anwendung)) continue;
            ::close(warten[i].fd);
            std::erase(kunden, warten[i].fd);
        }
    }
    for (int fd : kunden) ::close(fd);
}

}  // namespace standin::server
