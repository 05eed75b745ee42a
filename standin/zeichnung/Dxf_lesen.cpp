#include "zeichnung/Dxf_lesen.h"

#include "zeichnung/Dateitext.h"

#include "plattform/textdatei.h"
#include "plattform/zeichen.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>

namespace standin::zeichnung {

namespace {

struct Gruppe {
    int code;
    std::string wert;
};

std::string ohne_raender(std::string_view text) {
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) return {};
    return std::string(text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1));
}

std::optional<std::vector<Gruppe>> gruppen(std::string_view bytes) {
    const auto zeilen = plattform::Zeilen_teilen(Dateitext(bytes));
    std::vector<Gruppe> ergebnis;
    for (std::size_t i = 0; i + 1 < zeilen.size(); i += 2) {
        const std::string code = ohne_raender(zeilen[i]);
        int zahl = 0;
        if (std::from_chars(code.data(), code.data() + code.size(), zahl).ptr != code.data() + code.size() || code.empty())
            return std::nullopt;
        ergebnis.push_back({zahl, zahl == 1 ? zeilen[i + 1] : ohne_raender(zeilen[i + 1])});
    }
    return ergebnis;
}

double zahl(const std::string& text) {
    double wert = 0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

// One entity: its type and the groups up to the next group 0.
struct Objektgruppen {
    std::string art;
    std::vector<Gruppe> gruppen;

    const std::string* text(int code) const {
        for (const Gruppe& g : gruppen)
            if (g.code == code) return &g.wert;
        return nullptr;
    }
    double wert(int code, double vorgabe = 0) const {
        const std::string* t = text(code);
        return t ? zahl(*t) : vorgabe;
    }
    // The groups read here (70-79, 62, 370) hold 16-bit integers; any other
    // value, however large or not a number at all, counts as missing.
    int ganz(int code, int vorgabe = 0) const {
        const double w = wert(code, vorgabe);
        return w >= -32768 && w <= 32767 ? static_cast<int>(w) : vorgabe;
    }
    Punkt punkt(int code) const { return {wert(code), wert(code + 10), wert(code + 20)}; }
};

std::optional<decltype(Objekt::form)> form_aus(const Objektgruppen& o) {
    if (o.art == "LINE") return Linie{o.punkt(10), o.punkt(11)};
    if (o.art == "CIRCLE") return Kreis{o.punkt(10), o.wert(40)};
    if (o.art == "ARC") return Bogen{o.punkt(10), o.wert(40), o.wert(50), o.wert(51)};
    if (o.art == "TEXT") {
        Text text;
        text.ort = o.punkt(10);
        text.ausrichtpunkt = o.text(11) ? o.punkt(11) : text.ort;
        text.hoehe = o.wert(40, 2.5);
        text.drehung = o.wert(50);
        text.neigung = o.wert(51);
        text.inhalt = o.text(1) ? *o.text(1) : std::string();
        if (const std::string* stil = o.text(7)) text.stil = *stil;
        text.horizontal = o.ganz(72);
        text.vertikal = o.ganz(73);
        return text;
    }
    if (o.art == "LWPOLYLINE") {
        Polylinie linie;
        linie.geschlossen = (o.ganz(70) & 1) != 0;
        const double breite = o.wert(43);
        for (const Gruppe& g : o.gruppen) {
            if (g.code == 10) linie.scheitel.push_back(Scheitel{{zahl(g.wert), 0, 0}, breite, breite});
            if (linie.scheitel.empty()) continue;
            Scheitel& s = linie.scheitel.back();
            if (g.code == 20) s.ort.y = zahl(g.wert);
            if (g.code == 40) s.startbreite = zahl(g.wert);
            if (g.code == 41) s.endbreite = zahl(g.wert);
            if (g.code == 42) s.ausbuchtung = zahl(g.wert);
        }
        if (linie.scheitel.size() < 2) return std::nullopt;
        return linie;
    }
    return std::nullopt;
}

// Table entries; a dimension style names its text style by handle, which
// `stile` resolves once all entries are read.
struct Tabellen {
    std::map<std::string, std::string> stile;  // handle of a text style -> name
    std::vector<std::pair<std::size_t, std::string>> offene_verweise;

    void eintrag(const Objektgruppen& o, Dxf_inhalt& inhalt) {
        const std::string* name = o.text(2);
        if (!name || name->empty()) return;
        if (o.art == "LTYPE") {
            Linientyp typ{*name, o.text(3) ? *o.text(3) : std::string(), {}};
            for (const Gruppe& g : o.gruppen)
                if (g.code == 49) typ.muster.push_back(zahl(g.wert));
            inhalt.linientypen.push_back(std::move(typ));
        } else if (o.art == "STYLE" && (o.ganz(70) & 1) == 0) {
            Textstil stil{*name, o.wert(40), o.wert(41, 1), o.wert(50), o.text(3) ? *o.text(3) : "txt", o.text(4) ? *o.text(4) : ""};
            if (const std::string* handle = o.text(5)) stile[*handle] = stil.name;
            inhalt.textstile.push_back(std::move(stil));
        } else if (o.art == "DIMSTYLE") {
            Bemassungsstil stil;
            stil.name = *name;
            const auto bekannt = Dimvariablen();
            for (const Gruppe& g : o.gruppen)
                if (std::ranges::find(bekannt, g.code, &Dimvariable::code) != bekannt.end()) stil.variablen.emplace_back(g.code, g.wert);
            if (const std::string* handle = o.text(340)) offene_verweise.emplace_back(inhalt.bemassungsstile.size(), *handle);
            inhalt.bemassungsstile.push_back(std::move(stil));
        }
    }

    void verweise_aufloesen(Dxf_inhalt& inhalt) const {
        for (const auto& [index, handle] : offene_verweise)
            if (const auto it = stile.find(handle); it != stile.end()) inhalt.bemassungsstile[index].textstil = it->second;
    }
};

}  // namespace

bool Ist_dxf_text(std::string_view bytes) {
    const auto zeilen = plattform::Zeilen_teilen(bytes.substr(0, 256));
    return zeilen.size() >= 2 && ohne_raender(zeilen[0]) == "0" && ohne_raender(zeilen[1]) == "SECTION";
}

std::optional<Dxf_inhalt> Dxf_lesen(std::string_view bytes) {
    if (!Ist_dxf_text(bytes)) return std::nullopt;
    const auto alle = gruppen(bytes);
    if (!alle) return std::nullopt;
    Dxf_inhalt inhalt;
    Tabellen tabellen;
    std::string abschnitt;
    std::optional<Objektgruppen> offen;
    const auto abschliessen = [&] {
        if (!offen) return;
        if (abschnitt == "TABLES") {
            tabellen.eintrag(*offen, inhalt);
        } else if (auto form = form_aus(*offen)) {
            Eigenschaften e;
            if (const std::string* layer = offen->text(8)) e.layer = *layer;
            if (const std::string* typ = offen->text(6)) e.linientyp = *typ;
            e.linienstaerke = offen->ganz(370, Staerke_vonlayer);
            e.farbe = offen->ganz(62, Farbe_vonlayer);
            inhalt.objekte.emplace_back(std::move(e), std::move(*form));
        } else {
            ++inhalt.uebersprungen;
        }
        offen.reset();
    };
    for (std::size_t i = 0; i < alle->size(); ++i) {
        const Gruppe& g = (*alle)[i];
        if (g.code == 0 && g.wert == "SECTION" && i + 1 < alle->size()) {
            abschnitt = (*alle)[i + 1].wert;
            continue;
        }
        if (abschnitt == "HEADER" && g.code == 9 && g.wert == "$INSBASE") {
            for (std::size_t j = i + 1; j < alle->size() && (*alle)[j].code != 9 && (*alle)[j].code != 0; ++j) {
                if ((*alle)[j].code == 10) inhalt.basis.x = zahl((*alle)[j].wert);
                if ((*alle)[j].code == 20) inhalt.basis.y = zahl((*alle)[j].wert);
                if ((*alle)[j].code == 30) inhalt.basis.z = zahl((*alle)[j].wert);
            }
        }
        if (abschnitt != "ENTITIES" && abschnitt != "TABLES") continue;
        if (g.code == 0) {
            abschliessen();
            if (g.wert == "ENDSEC") {
                abschnitt.clear();
                continue;
            }
            offen = Objektgruppen{g.wert, {}};
        } else if (offen) {
            offen->gruppen.push_back(g);
        }
    }
    abschliessen();
    tabellen.verweise_aufloesen(inhalt);
    return inhalt;
}

}  // namespace standin::zeichnung
