// Win32 file access of the text files: wide-character paths, so that umlauts in
// the installation folder work.
#include "plattform/textdatei.h"

#include "plattform/fehler.h"
#include "plattform/hilfen_win32.h"

#include <aclapi.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

namespace plattform {

namespace {

std::string inhalt_lesen(HANDLE datei, const std::string& pfad) {
    std::string bytes;
    LARGE_INTEGER groesse{};
    if (::GetFileSizeEx(datei, &groesse) && groesse.QuadPart > 0) bytes.reserve(static_cast<std::size_t>(groesse.QuadPart));
    char puffer[1 << 16];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(datei, puffer, sizeof puffer, &n, nullptr)) throw EFOpenError(pfad, win32::Fehlertext(::GetLastError()));
        if (n == 0) break;
        bytes.append(puffer, n);
    }
    return bytes;
}

HANDLE oeffnen(const std::string& pfad, DWORD zugriff, DWORD merkmale) {
    return ::CreateFileW(win32::Breit(pfad).c_str(), zugriff, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, merkmale, nullptr);
}

// The SID of the token's user or its default owner (the Administrators group
// for an elevated administrator) owns the files this user creates.
bool gehoert_uns(PSID besitzer) {
    HANDLE token_roh = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token_roh)) return false;
    win32::Handle token(token_roh);
    for (const auto klasse : {TokenUser, TokenOwner}) {
        DWORD groesse = 0;
        ::GetTokenInformation(token.get(), klasse, nullptr, 0, &groesse);
        if (groesse == 0) continue;
        auto puffer = std::make_unique<unsigned char[]>(groesse);
        if (!::GetTokenInformation(token.get(), klasse, puffer.get(), groesse, &groesse)) continue;
        const PSID sid = klasse == TokenUser ? reinterpret_cast<TOKEN_USER*>(puffer.get())->User.Sid
                                             : reinterpret_cast<TOKEN_OWNER*>(puffer.get())->Owner;
        if (::EqualSid(sid, besitzer)) return true;
    }
    return false;
}

}  // namespace

std::string Datei_lesen(const std::string& pfad) {
    // A folder cannot be opened this way: the system reports access denied.
    win32::Handle datei(oeffnen(pfad, GENERIC_READ, FILE_ATTRIBUTE_NORMAL));
    if (!datei.Gueltig()) throw EFOpenError(pfad, win32::Fehlertext(::GetLastError()));
    return inhalt_lesen(datei.get(), pfad);
}

void Datei_ersetzen(const std::string& pfad, std::string_view bytes) {
    // No name, no file: nothing may be created in the current folder on the way.
    if (pfad.empty()) throw EFCreateError(pfad, win32::Fehlertext(ERROR_PATH_NOT_FOUND));
    // The temporary file lies in the target's folder, so the move replaces the
    // old file in one step on the same volume.
    const auto trenner = pfad.find_last_of("\\/");
    const std::string ordner = trenner == std::string::npos ? std::string() : pfad.substr(0, trenner + 1);
    static std::atomic<unsigned> zaehler{0};
    std::string vorlage;
    HANDLE roh = INVALID_HANDLE_VALUE;
    for (int versuch = 0; versuch < 100 && roh == INVALID_HANDLE_VALUE; ++versuch) {
        char name[32];
        std::snprintf(name, sizeof name, ".rw-%08lx%04x", ::GetCurrentProcessId(), zaehler++ & 0xFFFFu);
        vorlage = ordner + name;
        roh = ::CreateFileW(win32::Breit(vorlage).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (roh == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) break;
    }
    win32::Handle datei(roh);
    if (!datei.Gueltig()) throw EFCreateError(pfad, win32::Fehlertext(::GetLastError()));
    auto scheitern = [&](DWORD fehler) {
        if (datei.Gueltig()) datei.Schliessen();
        ::DeleteFileW(win32::Breit(vorlage).c_str());
        throw EFCreateError(pfad, win32::Fehlertext(fehler));
    };
    for (std::size_t geschrieben = 0; geschrieben < bytes.size();) {
        const DWORD stueck = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - geschrieben, 1u << 20));
        DWORD n = 0;
        if (!::WriteFile(datei.get(), bytes.data() + geschrieben, stueck, &n, nullptr)) scheitern(::GetLastError());
        geschrieben += n;
    }
    if (!::FlushFileBuffers(datei.get())) scheitern(::GetLastError());
    if (!datei.Schliessen()) scheitern(::GetLastError());
    // A read-only target is refused, as Windows refuses to replace it (Wine
    // would let the move through).
    const DWORD merkmale = ::GetFileAttributesW(win32::Breit(pfad).c_str());
    if (merkmale != INVALID_FILE_ATTRIBUTES && (merkmale & FILE_ATTRIBUTE_READONLY)) scheitern(ERROR_ACCESS_DENIED);
    if (!::MoveFileExW(win32::Breit(vorlage).c_str(), win32::Breit(pfad).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        scheitern(::GetLastError());
}

std::vector<std::string> Eigene_Zeilen_lesen(const std::string& pfad) {
    // The reparse point itself is opened, never what it points to.
    win32::Handle datei(oeffnen(pfad, GENERIC_READ | READ_CONTROL, FILE_FLAG_OPEN_REPARSE_POINT));
    if (!datei.Gueltig()) throw EFOpenError(pfad, win32::Fehlertext(::GetLastError()));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(datei.get(), &info)) throw EFOpenError(pfad, win32::Fehlertext(::GetLastError()));
    PSID besitzer = nullptr;
    PSECURITY_DESCRIPTOR beschreibung = nullptr;
    const DWORD sicherheit = ::GetSecurityInfo(datei.get(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &besitzer, nullptr,
                                               nullptr, nullptr, &beschreibung);
    const bool eigen = sicherheit == ERROR_SUCCESS && besitzer && gehoert_uns(besitzer);
    ::LocalFree(beschreibung);
    if (::GetFileType(datei.get()) != FILE_TYPE_DISK || (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
        !eigen)
        throw EFOpenError(pfad, win32::Fehlertext(ERROR_ACCESS_DENIED));
    return Zeilen_teilen(Text_dekodieren(inhalt_lesen(datei.get(), pfad)));
}

}  // namespace plattform
