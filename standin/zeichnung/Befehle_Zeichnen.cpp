// LINE, PLINE, CIRCLE, ARC and TEXT, with the options that routines use.
#include "zeichnung/Befehle.h"
#include "zeichnung/Befehlshilfen.h"

#include <cmath>

namespace standin::zeichnung {

namespace {

// Normalises an angle difference to (-π, π].
double differenz(double winkel) {
    while (winkel > std::numbers::pi) winkel -= 2 * std::numbers::pi;
    while (winkel <= -std::numbers::pi) winkel += 2 * std::numbers::pi;
    return winkel;
}

// Direction in which the polyline leaves its last vertex: the end tangent of
// its last segment, or east for a polyline of one vertex.
double end_tangente(const Polylinie& linie) {
    const auto n = linie.scheitel.size();
    if (n < 2) return 0;
    const Scheitel& von = linie.scheitel[n - 2];
    const double sehne = Richtung(von.ort, linie.scheitel[n - 1].ort);
    return sehne + 2 * std::atan(von.ausbuchtung);
}

// The bulge of an arc from the last vertex to `ziel` that continues tangentially.
double tangentiale_ausbuchtung(const Polylinie& linie, Punkt ziel) {
    const double halb = differenz(Richtung(linie.scheitel.back().ort, ziel) - end_tangente(linie));
    return std::tan(halb / 2);
}

std::optional<Kreis> kreis_durch(Punkt a, Punkt b, Punkt c) {
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (std::abs(d) < 1e-12) return std::nullopt;
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    const Punkt mitte{(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                      (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d, a.z};
    return Kreis{mitte, Abstand_2d(mitte, a)};
}

Bogen bogen_um(Punkt mitte, Punkt start, double ende_grad) {
    return Bogen{mitte, Abstand_2d(mitte, start), Grad_normiert(Grad(Richtung(mitte, start))), Grad_normiert(ende_grad)};
}

// The arc from `start` with the included angle (degrees; negative clockwise).
Bogen bogen_mit_winkel(Punkt mitte, Punkt start, double winkel) {
    Bogen bogen = bogen_um(mitte, start, Grad(Richtung(mitte, start)) + winkel);
    if (winkel < 0) std::swap(bogen.start, bogen.ende);
    return bogen;
}

// Centre of the arc from `start` to `ende` with the included angle (degrees).
Punkt mitte_aus_winkel(Punkt start, Punkt ende, double winkel) {
    const double sehne = Abstand_2d(start, ende);
    const double halb = Bogenmass(winkel) / 2;
    const double abstand = (sehne / 2) / std::tan(halb);
    const Punkt mitte_sehne{(start.x + ende.x) / 2, (start.y + ende.y) / 2, start.z};
    return Polar(mitte_sehne, Richtung(start, ende) + std::numbers::pi / 2, abstand);
}

}  // namespace

Ablauf Befehl_Linie(Befehlszeile& zeile) {
    Antwort antwort;
    do antwort = co_await Frage{Frageart::Punkt};
    while (!Ist_punkt(zeile, antwort));
    std::vector<Punkt> punkte{antwort.punkt};
    std::vector<std::uint64_t> segmente;
    for (;;) {
        antwort = co_await Frage{Frageart::Punkt};
        if (antwort.Leer()) co_return;
        if (antwort.art == Antwort::Art::Punkt) {
            segmente.push_back(zeile.Zeichnung_().Hinzufuegen(Linie{punkte.back(), antwort.punkt}));
            punkte.push_back(antwort.punkt);
            continue;
        }
        const std::string option = antwort.Schluessel();
        if ((option == "C" || option == "CLOSE") && punkte.size() >= 3) {
            zeile.Zeichnung_().Hinzufuegen(Linie{punkte.back(), punkte.front()});
            co_return;
        }
        if ((option == "U" || option == "UNDO") && !segmente.empty()) {
            zeile.Zeichnung_().Loeschen(segmente.back());
            segmente.pop_back();
            punkte.pop_back();
            continue;
        }
        zeile.Meldung("Punkt oder Option-Schlüsselwort erforderlich.");
    }
}

Ablauf Befehl_Polylinie(Befehlszeile& zeile) {
    Antwort antwort;
    do antwort = co_await Frage{Frageart::Punkt};
    while (!Ist_punkt(zeile, antwort));
    Zeichnung& zeichnung = zeile.Zeichnung_();
    double breite_start = zeichnung.Variablen().Reell("PLINEWID");
    double breite_ende = breite_start;
    Polylinie linie;
    linie.scheitel.push_back(Scheitel{antwort.punkt});
    bool bogenmodus = false;
    for (;;) {
        antwort = co_await Frage{Frageart::Punkt};
        if (antwort.Leer()) break;
        if (antwort.art == Antwort::Art::Punkt) {
            Scheitel& letzter = linie.scheitel.back();
            letzter.startbreite = breite_start;
            letzter.endbreite = breite_ende;
            letzter.ausbuchtung = bogenmodus ? tangentiale_ausbuchtung(linie, antwort.punkt) : 0;
            breite_start = breite_ende;
            linie.scheitel.push_back(Scheitel{antwort.punkt, breite_start, breite_ende});
            continue;
        }
        const std::string option = antwort.Schluessel();
        if (option == "C" || option == "CLOSE" || option == "CL") {
            if (linie.scheitel.size() >= 2) {
                Scheitel& letzter = linie.scheitel.back();
                letzter.startbreite = breite_start;
                letzter.endbreite = breite_ende;
                letzter.ausbuchtung = bogenmodus ? tangentiale_ausbuchtung(linie, linie.scheitel.front().ort) : 0;
                linie.geschlossen = true;
                break;
            }
        } else if (option == "W" || option == "WIDTH" || option == "H" || option == "HALFWIDTH") {
            const double faktor = option.starts_with('H') ? 2 : 1;
            Antwort start;
            do start = co_await Frage{Frageart::Zahl};
            while (!start.Leer() && start.art != Antwort::Art::Zahl);
            if (!start.Leer()) breite_start = start.zahl * faktor;
            Antwort ende;
            do ende = co_await Frage{Frageart::Zahl};
            while (!ende.Leer() && ende.art != Antwort::Art::Zahl);
            breite_ende = ende.Leer() ? breite_start : ende.zahl * faktor;
            zeichnung.Variablen().Setzen("PLINEWID", breite_ende);
            continue;
        } else if (option == "A" || option == "ARC") {
            bogenmodus = true;
            continue;
        } else if (bogenmodus && (option == "L" || option == "LINE")) {
            bogenmodus = false;
            continue;
        } else if ((option == "U" || option == "UNDO") && linie.scheitel.size() > 1) {
            linie.scheitel.pop_back();
            continue;
        }
        zeile.Meldung("Punkt oder Option-Schlüsselwort erforderlich.");
    }
    // Widths of the last vertex describe no segment unless the polyline is closed.
    if (!linie.geschlossen) linie.scheitel.back().startbreite = linie.scheitel.back().endbreite = 0;
    if (linie.scheitel.size() >= 2) zeichnung.Hinzufuegen(std::move(linie));
}

Ablauf Befehl_Kreis(Befehlszeile& zeile) {
    Zeichnung& zeichnung = zeile.Zeichnung_();
    for (;;) {
        Antwort antwort = co_await Frage{Frageart::Punkt};
        const std::string option = antwort.Schluessel();
        if (antwort.art == Antwort::Art::Punkt) {
            const Punkt mitte = antwort.punkt;
            for (;;) {
                Antwort radius = co_await Frage{Frageart::Zahl};
                const double vorgabe = zeichnung.Variablen().Reell("CIRCLERAD");
                std::optional<double> r = radius.Leer() && vorgabe > 0 ? std::optional(vorgabe) : Abstand_aus(radius, mitte);
                if (!r && (radius.Schluessel() == "D" || radius.Schluessel() == "DIAMETER")) {
                    Antwort durchmesser;
                    do durchmesser = co_await Frage{Frageart::Zahl};
                    while (!Abstand_aus(durchmesser, mitte));
                    r = *Abstand_aus(durchmesser, mitte) / 2;
                }
                if (r && *r > 0) {
                    zeichnung.Variablen().Setzen("CIRCLERAD", *r);
                    zeichnung.Hinzufuegen(Kreis{mitte, *r});
                    co_return;
                }
                zeile.Meldung("Erfordert numerischen Abstand, zweiten Punkt oder Option-Schlüsselwort.");
            }
        }
        if (option == "2P" || option == "3P") {
            std::vector<Punkt> punkte;
            while (punkte.size() < (option == "2P" ? 2u : 3u)) {
                Antwort punkt = co_await Frage{Frageart::Punkt};
                if (Ist_punkt(zeile, punkt)) punkte.push_back(punkt.punkt);
            }
            if (option == "2P") {
                const Punkt mitte{(punkte[0].x + punkte[1].x) / 2, (punkte[0].y + punkte[1].y) / 2, punkte[0].z};
                zeichnung.Hinzufuegen(Kreis{mitte, Abstand_2d(punkte[0], punkte[1]) / 2});
            } else if (const auto kreis = kreis_durch(punkte[0], punkte[1], punkte[2])) {
                zeichnung.Hinzufuegen(*kreis);
            } else {
                throw Befehlsabbruch("Kreis existiert nicht.");
            }
            co_return;
        }
        Ist_punkt(zeile, antwort);
    }
}

Ablauf Befehl_Bogen(Befehlszeile& zeile) {
    Zeichnung& zeichnung = zeile.Zeichnung_();
    Antwort erstes;
    do erstes = co_await Frage{Frageart::Punkt};
    while (erstes.art != Antwort::Art::Punkt && erstes.Schluessel() != "C" && !Ist_punkt(zeile, erstes));

    if (erstes.art != Antwort::Art::Punkt) {
        // Centre, start, then end point or included angle.
        Antwort mitte, start;
        do mitte = co_await Frage{Frageart::Punkt};
        while (!Ist_punkt(zeile, mitte));
        do start = co_await Frage{Frageart::Punkt};
        while (!Ist_punkt(zeile, start));
        for (;;) {
            Antwort ende = co_await Frage{Frageart::Punkt};
            if (ende.art == Antwort::Art::Punkt) {
                zeichnung.Hinzufuegen(bogen_um(mitte.punkt, start.punkt, Grad(Richtung(mitte.punkt, ende.punkt))));
                co_return;
            }
            if (ende.Schluessel() == "A") {
                Antwort winkel;
                do winkel = co_await Frage{Frageart::Zahl};
                while (!Winkel_aus(winkel, mitte.punkt));
                zeichnung.Hinzufuegen(bogen_mit_winkel(mitte.punkt, start.punkt, *Winkel_aus(winkel, mitte.punkt)));
                co_return;
            }
            Ist_punkt(zeile, ende);
        }
    }

    const Punkt start = erstes.punkt;
    for (;;) {
        Antwort zweites = co_await Frage{Frageart::Punkt};
        const std::string option = zweites.Schluessel();
        if (zweites.art == Antwort::Art::Punkt) {
            Antwort drittes;
            do drittes = co_await Frage{Frageart::Punkt};
            while (!Ist_punkt(zeile, drittes));
            const auto kreis = kreis_durch(start, zweites.punkt, drittes.punkt);
            if (!kreis) throw Befehlsabbruch("Bogen existiert nicht.");
            const double kreuz = (zweites.punkt.x - start.x) * (drittes.punkt.y - start.y) -
                                 (zweites.punkt.y - start.y) * (drittes.punkt.x - start.x);
            const Punkt von = kreuz > 0 ? start : drittes.punkt;
            const Punkt bis = kreuz > 0 ? drittes.punkt : start;
            zeichnung.Hinzufuegen(bogen_um(kreis->mitte, von, Grad(Richtung(kreis->mitte, bis))));
            co_return;
        }
        if (option == "C") {
            Antwort mitte;
            do mitte = co_await Frage{Frageart::Punkt};
            while (!Ist_punkt(zeile, mitte));
            for (;;) {
                Antwort ende = co_await Frage{Frageart::Punkt};
                if (ende.art == Antwort::Art::Punkt) {
                    zeichnung.Hinzufuegen(bogen_um(mitte.punkt, start, Grad(Richtung(mitte.punkt, ende.punkt))));
                    co_return;
                }
                if (ende.Schluessel() == "A") {
                    Antwort winkel;
                    do winkel = co_await Frage{Frageart::Zahl};
                    while (!Winkel_aus(winkel, mitte.punkt));
                    zeichnung.Hinzufuegen(bogen_mit_winkel(mitte.punkt, start, *Winkel_aus(winkel, mitte.punkt)));
                    co_return;
                }
                Ist_punkt(zeile, ende);
            }
        }
        if (option == "E") {
            Antwort ende;
            do ende = co_await Frage{Frageart::Punkt};
            while (!Ist_punkt(zeile, ende));
            for (;;) {
                Antwort weiter = co_await Frage{Frageart::Punkt};
                const std::string wahl = weiter.Schluessel();
                if (weiter.art == Antwort::Art::Punkt) {
                    zeichnung.Hinzufuegen(bogen_um(weiter.punkt, start, Grad(Richtung(weiter.punkt, ende.punkt))));
                    co_return;
                }
                if (wahl == "A" || wahl == "R") {
                    Antwort wert;
                    do wert = co_await Frage{Frageart::Zahl};
                    while (wert.art != Antwort::Art::Zahl);
                    double winkel = wert.zahl;
                    if (wahl == "R") {
                        const double halbe_sehne = Abstand_2d(start, ende.punkt) / 2;
                        if (std::abs(wert.zahl) < halbe_sehne) throw Befehlsabbruch("Bogen existiert nicht.");
                        winkel = Grad(2 * std::asin(halbe_sehne / std::abs(wert.zahl)));
                        if (wert.zahl < 0) winkel = 360 - winkel;
                    }
                    if (std::abs(Grad_normiert(winkel)) < 1e-9) throw Befehlsabbruch("Bogen existiert nicht.");
                    const Punkt mitte = mitte_aus_winkel(start, ende.punkt, winkel);
                    zeichnung.Hinzufuegen(winkel > 0 ? bogen_um(mitte, start, Grad(Richtung(mitte, ende.punkt)))
                                                     : bogen_um(mitte, ende.punkt, Grad(Richtung(mitte, start))));
                    co_return;
                }
                Ist_punkt(zeile, weiter);
            }
        }
        Ist_punkt(zeile, zweites);
    }
}

Ablauf Befehl_Text(Befehlszeile& zeile) {
    Zeichnung& zeichnung = zeile.Zeichnung_();
    Text text;
    text.stil = zeichnung.Variablen().Text("TEXTSTYLE");
    std::string ausrichtung = "L";
    Antwort antwort;
    for (;;) {
        antwort = co_await Frage{Frageart::Punkt};
        if (antwort.art == Antwort::Art::Punkt) break;
        const std::string option = antwort.Schluessel();
        if (option == "J" || option == "JUSTIFY") {
            antwort = co_await Frage{Frageart::Text};
            ausrichtung = antwort.Schluessel();
        } else if (option == "S" || option == "STYLE") {
            antwort = co_await Frage{Frageart::Text};
            if (antwort.Leer()) continue;
            if (const Textstil* stil = zeichnung.Textstil_finden(antwort.wort))
                text.stil = stil->name;
            else
                zeile.Meldung("Textstil \"" + antwort.wort + "\" nicht gefunden.");
        } else {
            // Justification keywords may also stand at the first prompt.
            ausrichtung = option;
        }
    }
    struct Art {
        const char* name;
        int horizontal, vertikal;
    };
    static constexpr Art arten[] = {{"L", 0, 0},  {"C", 1, 0},  {"R", 2, 0},  {"A", 3, 0},  {"M", 4, 0},  {"F", 5, 0},
                                    {"TL", 0, 3}, {"TC", 1, 3}, {"TR", 2, 3}, {"ML", 0, 2}, {"MC", 1, 2}, {"MR", 2, 2},
                                    {"BL", 0, 1}, {"BC", 1, 1}, {"BR", 2, 1}};
    const Art* art = nullptr;
    for (const Art& a : arten)
        if (ausrichtung == a.name) art = &a;
    if (!art) throw Befehlsabbruch("Ungültige Option: " + ausrichtung);
    text.horizontal = art->horizontal;
    text.vertikal = art->vertikal;
    text.ort = text.ausrichtpunkt = antwort.punkt;

    const bool zwei_punkte = text.horizontal == 3 || text.horizontal == 5;
    if (zwei_punkte) {
        Antwort zweiter;
        do zweiter = co_await Frage{Frageart::Punkt};
        while (!Ist_punkt(zeile, zweiter));
        text.ausrichtpunkt = zweiter.punkt;
        text.drehung = Grad(Richtung(text.ort, zweiter.punkt));
    }
    // A style of fixed height asks for none; its slant carries over to the text.
    const Textstil* stil = zeichnung.Textstil_finden(text.stil);
    text.neigung = stil ? stil->neigung : 0;
    text.hoehe = stil && stil->hoehe > 0 ? stil->hoehe : zeichnung.Variablen().Reell("TEXTSIZE");
    if (text.horizontal != 3 && !(stil && stil->hoehe > 0)) {
        Antwort hoehe;
        do hoehe = co_await Frage{Frageart::Zahl};
        while (!hoehe.Leer() && !(Abstand_aus(hoehe, text.ausrichtpunkt) > 0.0));
        if (!hoehe.Leer()) text.hoehe = *Abstand_aus(hoehe, text.ausrichtpunkt);
        zeichnung.Variablen().Setzen("TEXTSIZE", text.hoehe);
    }
    if (!zwei_punkte) {
        Antwort drehung;
        do drehung = co_await Frage{Frageart::Zahl};
        while (!drehung.Leer() && !Winkel_aus(drehung, text.ausrichtpunkt));
        if (!drehung.Leer()) text.drehung = *Winkel_aus(drehung, text.ausrichtpunkt);
    }
    antwort = co_await Frage{Frageart::Text};
    if (antwort.Leer()) co_return;
    text.inhalt = antwort.wort;
    zeichnung.Hinzufuegen(std::move(text));
}

}  // namespace standin::zeichnung
