#include "plattform/textdatei.h"

#include "plattform/fehler.h"
#include "plattform/zeichen.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plattform {

namespace {

constexpr std::string_view Utf8_bom = "\xEF\xBB\xBF";

std::string utf16_dekodieren(std::string_view bytes, bool big_endian) {
    std::string ergebnis;
    ergebnis.reserve(bytes.size());
    // An odd byte at the end has no partner and is dropped.
    const std::size_t paare = bytes.size() / 2;
    auto einheit = [&](std::size_t i) -> char16_t {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        return static_cast<char16_t>(big_endian ? (a << 8) | b : (b << 8) | a);
    };
    for (std::size_t i = 0; i < paare; ++i) {
        const char16_t e = einheit(i);
        if (e >= 0xD800 && e <= 0xDBFF && i + 1 < paare) {
            const char16_t f = einheit(i + 1);
            if (f >= 0xDC00 && f <= 0xDFFF) {
                Utf8_anhaengen(ergebnis, 0x10000 + ((static_cast<char32_t>(e) - 0xD800) << 10) + (f - 0xDC00));
                ++i;
                continue;
            }
        }
        Utf8_anhaengen(ergebnis, (e >= 0xD800 && e <= 0xDFFF) ? char32_t{0xFFFD} : char32_t{e});
    }
    return ergebnis;
}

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
    struct stat alt {};
    if (::stat(pfad.c_str(), &alt) == 0) {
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

std::string Text_dekodieren(std::string_view bytes) {
    if (bytes.starts_with(Utf8_bom)) return Utf8(Utf32(bytes.substr(3)));
    if (bytes.starts_with("\xFF\xFE")) return utf16_dekodieren(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return utf16_dekodieren(bytes.substr(2), true);
    return Aus_cp1252(bytes);
}

std::string Text_kodieren(std::string_view text) {
    if (auto ansi = Nach_cp1252(text)) return std::move(*ansi);
    std::string bytes(Utf8_bom);
    bytes += text;
    return bytes;
}

std::vector<std::string> Zeilen_teilen(std::string_view text) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        zeilen.emplace_back(text.substr(anfang, i - anfang));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        anfang = i + 1;
    }
    if (anfang < text.size()) zeilen.emplace_back(text.substr(anfang));
    return zeilen;
}

std::vector<std::string> Zeilen_lesen(const std::string& pfad) {
    return Zeilen_teilen(Text_dekodieren(Datei_lesen(pfad)));
}

std::vector<std::string> Eigene_Zeilen_lesen(const std::string& pfad) {
    Dateideskriptor fd(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.get() < 0) throw EFOpenError(pfad, Systemfehlertext(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) throw EFOpenError(pfad, Systemfehlertext(errno));
    if (!S_ISREG(info.st_mode) || info.st_uid != ::getuid()) throw EFOpenError(pfad, Systemfehlertext(EACCES));
    return Zeilen_teilen(Text_dekodieren(inhalt_lesen(fd.get(), pfad, info)));
}

void Zeilen_schreiben(const std::string& pfad, const std::vector<std::string>& zeilen) {
    std::size_t groesse = 0;
    for (const auto& zeile : zeilen) groesse += zeile.size() + 2;
    std::string text;
    text.reserve(groesse);
    for (const auto& zeile : zeilen) {
        text += zeile;
        text += "\r\n";
    }
    Datei_ersetzen(pfad, Text_kodieren(text));
}

}  // namespace plattform
