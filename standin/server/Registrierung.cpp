#include "server/Registrierung.h"

#include "plattform/automation_protokoll.h"
#include "plattform/fehler.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace standin::server {

namespace protokoll = plattform::automation;

Registrierung::Registrierung(const std::string& progid) {
    if (!protokoll::Gueltige_ProgID(progid)) throw Registrierungsfehler("Ungültige ProgID: " + progid);
    std::string ordner;
    try {
        ordner = protokoll::Registrierungsordner();
    } catch (const plattform::EOSError& fehler) {
        throw Registrierungsfehler(fehler.what());
    }
    pfad_ = protokoll::Socketpfad(ordner, progid);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (pfad_.size() >= sizeof adresse.sun_path) throw Registrierungsfehler("Der Pfad " + pfad_ + " ist für einen Socket zu lang");
    std::memcpy(adresse.sun_path, pfad_.c_str(), pfad_.size() + 1);

    const std::string sperrdatei = pfad_ + ".lock";
    sperre_ = ::open(sperrdatei.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (sperre_ < 0) throw Registrierungsfehler(plattform::Systemfehlertext(errno) + ": " + sperrdatei);
    if (::flock(sperre_, LOCK_EX | LOCK_NB) != 0) {
        ::close(sperre_);
        throw Bereits_registriert(progid + " ist bereits registriert: ein anderer Stand-in dieser Version läuft");
    }

    // Holding the lock, a socket of that name can only be a leftover.
    struct stat info {};
    if (::lstat(pfad_.c_str(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode)) {
            ::close(sperre_);
            throw Registrierungsfehler(pfad_ + " ist belegt und kein Socket");
        }
        ::unlink(pfad_.c_str());
    }
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const mode_t alte_maske = ::umask(077);
    const bool gebunden = socket_ >= 0 && ::bind(socket_, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    const int fehler = errno;
    ::umask(alte_maske);
    if (!gebunden || ::listen(socket_, 16) != 0) {
        const std::string text = plattform::Systemfehlertext(gebunden ? errno : fehler) + ": " + pfad_;
        if (socket_ >= 0) ::close(socket_);
        ::close(sperre_);
        throw Registrierungsfehler(text);
    }
}

Registrierung::~Registrierung() {
    ::unlink(pfad_.c_str());
    ::close(socket_);
    // The lock file stays: removing it could let a starting stand-in lock a
    // file that no longer has a name while another locks its successor.
    ::close(sperre_);
}

}  // namespace standin::server
