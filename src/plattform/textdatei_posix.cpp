// POSIX file access of the text files.
#include "plattform/textdatei.h"

#include "plattform/fehler.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plattform {

namespace {

class Dateideskriptor {
public:
    explicit Dateideskriptor(int fd) : fd_(fd) {}
    ~Dateideskriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Dateideskriptor(const Dateideskriptor&) = delete;
    Dateideskriptor& operator=(const Dateideskriptor&) = delete;
    int get() const { return fd_; }
    int freigeben() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

std::string inhalt_lesen(int fd, const std::string& pfad, const struct stat& info) {
    std::string bytes;
    if (info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    char puffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw EFOpenError(pfad, Systemfehlertext(errno));
        }
        if (n == 0) break;
        bytes.append(puffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

}  // namespace

std::string Datei_lesen(const std::string& pfad) {
    Dateideskriptor fd(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) throw EFOpenError(pfad, Systemfehlertext(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) throw EFOpenError(pfad, Systemfehlertext(errno));
    if (S_ISDIR(info.st_mode)) throw EFOpenError(pfad, Systemfehlertext(EISDIR));
    return inhalt_lesen(fd.get(), pfad, info);
}

void Datei_ersetzen(const std::string& pfad, std::string_view bytes) {
    // No name, no file: nothing may be created in the current folder on the way.
    if (pfad.empty()) throw EFCreateError(pfad, Systemfehlertext(ENOENT));
    struct stat alt {};
    const bool vorhanden = ::stat(pfad.c_str(), &alt) == 0;
    // The rename needs only a writable folder, so it would replace a file the
    // user may not write: refuse what could not be opened for writing, and a
    // file whose mode lets nobody write even to root, as Windows refuses a
    // read-only file to an administrator. A folder fails at the rename.
    if (vorhanden && !S_ISDIR(alt.st_mode)) {
        if ((alt.st_mode & 0222) == 0) throw EFCreateError(pfad, Systemfehlertext(EACCES));
        if (::faccessat(AT_FDCWD, pfad.c_str(), W_OK, AT_EACCESS) != 0) throw EFCreateError(pfad, Systemfehlertext(errno));
    }
    // The temporary file lies in the target's folder, so the rename stays on one
    // file system and replaces the old file in one step. Its name is short, so a
    // target whose own name is as long as names may be can still be saved.
    const auto trenner = pfad.rfind('/');
    std::string vorlage = (trenner == std::string::npos ? std::string() : pfad.substr(0, trenner + 1)) + ".rw-XXXXXX";
    Dateideskriptor fd(::mkostemp(vorlage.data(), O_CLOEXEC));
    if (fd.get() < 0) throw EFCreateError(pfad, Systemfehlertext(errno));
    auto scheitern = [&](int fehler) {
        ::unlink(vorlage.c_str());
        throw EFCreateError(pfad, Systemfehlertext(fehler));
    };
    // Keep the mode of the file being replaced; a new file gets the usual 0666 & ~umask.
    if (vorhanden) {
        ::fchmod(fd.get(), alt.st_mode & 07777);
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        ::fchmod(fd.get(), 0666 & ~maske);
    }
    for (std::size_t geschrieben = 0; geschrieben < bytes.size();) {
        const ssize_t n = ::write(fd.get(), bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            scheitern(errno);
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) scheitern(errno);
    if (::close(fd.freigeben()) != 0) scheitern(errno);
    if (::rename(vorlage.c_str(), pfad.c_str()) != 0) scheitern(errno);
}

std::vector<std::string> Eigene_Zeilen_lesen(const std::string& pfad) {
    Dateideskriptor fd(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.get() < 0) throw EFOpenError(pfad, Systemfehlertext(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) throw EFOpenError(pfad, Systemfehlertext(errno));
    if (!S_ISREG(info.st_mode) || info.st_uid != ::getuid()) throw EFOpenError(pfad, Systemfehlertext(EACCES));
    return Zeilen_teilen(Text_dekodieren(inhalt_lesen(fd.get(), pfad, info)));
}

}  // namespace plattform
