#include "zeichnung/Linientypen.h"

#include "plattform/textdatei.h"

#include <charconv>

namespace standin::zeichnung {

namespace {

struct Standard {
    const char* name;
    const char* beschreibung;
    std::initializer_list<double> muster;
};

// Patterns of the metric acadiso.lin, in millimetres.
const Standard standard_typen[] = {
    {"BORDER", "Border __ __ . __ __ . __ __ . __ __ . __ __ .", {12.7, -6.35, 12.7, -6.35, 0, -6.35}},
    {"CENTER", "Center ____ _ ____ _ ____ _ ____ _ ____ _ ____", {31.75, -6.35, 6.35, -6.35}},
    {"CENTER2", "Center (.5x) ___ _ ___ _ ___ _ ___ _ ___ _ ___", {19.05, -3.175, 3.175, -3.175}},
    {"CENTERX2", "Center (2x) ________  __  ________  __  _____", {63.5, -12.7, 12.7, -12.7}},
    {"DASHDOT", "Dash dot __ . __ . __ . __ . __ . __ . __ . __", {12.7, -6.35, 0, -6.35}},
    {"DASHDOT2", "Dash dot (.5x) _._._._._._._._._._._._._._._.", {6.35, -3.175, 0, -3.175}},
    {"DASHDOTX2", "Dash dot (2x) ____  .  ____  .  ____  .  ___", {25.4, -12.7, 0, -12.7}},
    {"DASHED", "Dashed __ __ __ __ __ __ __ __ __ __ __ __ __ _", {12.7, -6.35}},
    {"DASHED2", "Dashed (.5x) _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", {6.35, -3.175}},
    {"DASHEDX2", "Dashed (2x) ____  ____  ____  ____  ____  ___", {25.4, -12.7}},
    {"DIVIDE", "Divide ____ . . ____ . . ____ . . ____ . . ____", {12.7, -6.35, 0, -6.35, 0, -6.35}},
    {"DOT", "Dot . . . . . . . . . . . . . . . . . . . . . . . .", {0, -6.35}},
    {"HIDDEN", "Hidden __ __ __ __ __ __ __ __ __ __ __ __ __ __", {6.35, -3.175}},
    {"HIDDEN2", "Hidden (.5x) _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", {3.175, -1.5875}},
    {"HIDDENX2", "Hidden (2x) ____ ____ ____ ____ ____ ____ ____", {12.7, -6.35}},
    {"PHANTOM", "Phantom ______  __  __  ______  __  __  ______", {31.75, -6.35, 6.35, -6.35, 6.35, -6.35}},
    {"ACAD_ISO02W100", "ISO dash __ __ __ __ __ __ __ __ __ __ __ __ __", {12, -3}},
    {"ACAD_ISO03W100", "ISO dash space __    __    __    __    __    __", {12, -18}},
    {"ACAD_ISO04W100", "ISO long-dash dot ____ . ____ . ____ . ____ . _", {24, -3, 0.5, -3}},
    {"ACAD_ISO08W100", "ISO long-dash short-dash ____ __ ____ __ ____ _", {24, -3, 6, -3}},
    {"ACAD_ISO10W100", "ISO dash dot __ . __ . __ . __ . __ . __ . __ .", {12, -3, 0.5, -3}},
};

std::string_view ohne_raender(std::string_view text) {
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) return {};
    const auto ende = text.find_last_not_of(" \t");
    return text.substr(anfang, ende - anfang + 1);
}

}  // namespace

std::optional<Linientyp> Linientyp_aus_lin(std::string_view lin_text, std::string_view name) {
    const auto zeilen = plattform::Zeilen_teilen(lin_text);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string_view zeile = ohne_raender(zeilen[i]);
        // "*NAME,description" followed by "A,dash,gap,..."
        if (zeile.empty() || zeile.front() != '*') continue;
        const auto komma = zeile.find(',');
        if (!Gleicher_Name(ohne_raender(zeile.substr(1, komma == std::string_view::npos ? komma : komma - 1)), name)) continue;
        Linientyp typ;
        typ.name = std::string(ohne_raender(zeile.substr(1, komma == std::string_view::npos ? komma : komma - 1)));
        if (komma != std::string_view::npos) typ.beschreibung = std::string(ohne_raender(zeile.substr(komma + 1)));
        if (i + 1 >= zeilen.size()) return typ;
        std::string_view muster = ohne_raender(zeilen[i + 1]);
        if (muster.starts_with("A,") || muster.starts_with("a,")) muster.remove_prefix(2);
        int klammern = 0;
        while (!muster.empty()) {
            const auto ende = muster.find(',');
            const std::string_view feld = ohne_raender(muster.substr(0, ende));
            muster = ende == std::string_view::npos ? std::string_view{} : muster.substr(ende + 1);
            if (feld.starts_with('[')) ++klammern;
            if (klammern == 0) {
                double wert = 0;
                if (std::from_chars(feld.data(), feld.data() + feld.size(), wert).ec == std::errc{}) typ.muster.push_back(wert);
            }
            if (feld.ends_with(']')) klammern = klammern > 0 ? klammern - 1 : 0;
        }
        return typ;
    }
    return std::nullopt;
}

std::optional<Linientyp> Standard_linientyp(std::string_view name) {
    for (const Standard& standard : standard_typen)
        if (Gleicher_Name(standard.name, name)) return Linientyp{standard.name, standard.beschreibung, standard.muster};
    return std::nullopt;
}

}  // namespace standin::zeichnung
