// The RTF reader on any bytes (plain text included). What it reads must
// survive the writer: reading the written RTF gives the same document, and
// writing that again gives the same RTF.
#include "Fuzzhilfe.h"

#include "plattform/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const plattform::RtfDokument gelesen = plattform::Rtf_lesen(fuzz::Bytes(daten, groesse));
    const std::string geschrieben = plattform::Rtf_schreiben(gelesen);
    const plattform::RtfDokument wieder = plattform::Rtf_lesen(geschrieben);
    fuzz::Sicherstellen(wieder == gelesen, "geschriebenes RTF liest sich gleich");
    fuzz::Sicherstellen(plattform::Rtf_schreiben(wieder) == geschrieben, "zweites Schreiben gibt dasselbe RTF");
    return 0;
}
