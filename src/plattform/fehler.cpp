#include "plattform/fehler.h"

#include <cerrno>
#include <cstring>

namespace plattform {

EFOpenError::EFOpenError(const std::string& datei, const std::string& grund)
    : Fehler("Datei \"" + datei + "\" kann nicht geöffnet werden. " + grund) {}

EFCreateError::EFCreateError(const std::string& datei, const std::string& grund)
    : Fehler("Datei \"" + datei + "\" kann nicht erstellt werden. " + grund) {}

EConvertError EConvertError::Integer(const std::string& text) {
    return EConvertError("'" + text + "' ist kein gültiger Integerwert");
}

EConvertError EConvertError::Gleitkomma(const std::string& text) {
    return EConvertError("'" + text + "' ist kein gültiger Gleitkommawert");
}

ERangeError::ERangeError() : Fehler("Fehler bei Bereichsprüfung") {}

EListError::EListError(long index)
    : Fehler("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")") {}

EOSError::EOSError(int code, const std::string& text)
    : Fehler("Systemfehler. Code: " + std::to_string(code) + ".\n" + text), Code(code) {}

std::string Systemfehlertext(int errnum) {
    switch (errnum) {
    case ENOENT: return "Das System kann die angegebene Datei nicht finden";
    case ENOTDIR: return "Das System kann den angegebenen Pfad nicht finden";
    case EACCES:
    case EPERM: return "Zugriff verweigert";
    case EISDIR: return "Der Zugriff auf das Verzeichnis ist nicht möglich";
    case ENOSPC: return "Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden";
#ifdef EDQUOT
    case EDQUOT: return "Das Speicherkontingent ist erschöpft";
#endif
    case EROFS: return "Das Medium ist schreibgeschützt";
    case EFBIG: return "Die Dateigröße überschreitet die zulässige Grenze und kann nicht gespeichert werden";
    case EEXIST: return "Die Datei ist bereits vorhanden";
    case ELOOP: return "Die Datei ist eine symbolische Verknüpfung und wird nicht verfolgt";
    case ENAMETOOLONG: return "Der Dateiname ist zu lang";
    case EIO: return "Ein-/Ausgabefehler auf dem Gerät";
    case EMFILE:
    case ENFILE: return "Das System kann die Datei nicht öffnen";
    case ENOMEM: return "Nicht genügend Speicher verfügbar";
    default: return std::strerror(errnum);
    }
}

}  // namespace plattform
