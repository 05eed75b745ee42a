// Table files in any encoding, read the way the program reads them:
// TEStringGrid::LoadFromFile from a file holding the input's bytes. A table
// too large for the grid is refused and leaves the grid as it was; any other
// has ColCount cells in every row, and saving the table and loading it again
// must give the same cells.
#include "Fuzzhilfe.h"

#include "grid/SGcomp.h"
#include "hilfe/Testplattform.h"
#include "plattform/fehler.h"
#include "plattform/textdatei.h"

namespace {

std::vector<std::vector<std::string>> inhalt(const TEStringGrid& gitter) {
    std::vector<std::vector<std::string>> zeilen;
    for (int zeile = 0; zeile < gitter.RowCount(); ++zeile) zeilen.push_back(gitter.Zeile(zeile));
    return zeilen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static Testplattform plattform;
    static Testfenster fenster{plattform};
    const std::string datei = fuzz::Arbeitsordner() + "/Tabelle.CSV";
    plattform::Datei_ersetzen(datei, fuzz::Bytes(daten, groesse));

    TEStringGrid gelesen{fenster, "SG_Gelesen", 2, 2, 50};
    try {
        gelesen.LoadFromFile(datei);
    } catch (const plattform::EFOpenError&) {
        fuzz::Sicherstellen(inhalt(gelesen) == std::vector<std::vector<std::string>>(2, std::vector<std::string>(2)),
                            "abgewiesene Datei lässt die Tabelle");
        return 0;
    }
    for (int zeile = 0; zeile < gelesen.RowCount(); ++zeile)
        fuzz::Sicherstellen(gelesen.Zeile(zeile).size() == static_cast<std::size_t>(gelesen.ColCount()), "jede Zeile hat ColCount Zellen");

    gelesen.SaveToFile(datei);
    TEStringGrid wieder{fenster, "SG_Wieder", 2, 2, 50};
    wieder.LoadFromFile(datei);
    fuzz::Sicherstellen(inhalt(wieder) == inhalt(gelesen), "gespeicherte Tabelle liest sich gleich");
    return 0;
}
