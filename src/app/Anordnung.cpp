#include "app/Anordnung.h"

#include <algorithm>

namespace Fensterplan {

namespace {

// `r` stands right of `m`, at the same height for part of it.
bool Daneben(const Rechteck& r, const Rechteck& m) {
    return r.x >= m.x + m.breite && r.y < m.y + m.hoehe && r.y + r.hoehe > m.y;
}
// `r` stands below `m`, in the same columns for part of it.
bool Darunter(const Rechteck& r, const Rechteck& m) {
    return r.y >= m.y + m.hoehe && r.x < m.x + m.breite && r.x + r.breite > m.x;
}

}  // namespace

void Anordnung::Hinzufuegen(Rechteck entwurf, Anker anker) {
    const bool waechst = anker == Anker::Wachsend;
    const bool ecke = anker == Anker::Unten_rechts;
    plaetze_.push_back({entwurf, waechst, waechst, waechst, ecke, ecke});
}

void Anordnung::Festhalten(int breite, int hoehe) {
    breite_ = breite;
    hoehe_ = hoehe;
    for (Platz& p : plaetze_) {
        p.breiter = p.hoeher = p.waechst;
        breite_ = std::max(breite_, p.entwurf.x + p.entwurf.breite);
        hoehe_ = std::max(hoehe_, p.entwurf.y + p.entwurf.hoehe);
    }
    // Of two growing controls side by side (or one above the other) the first
    // grows and the one beyond it moves.
    for (Platz& p : plaetze_)
        for (const Platz& g : plaetze_)
            if (&g != &p && g.waechst && p.waechst) {
                if (Daneben(p.entwurf, g.entwurf)) p.breiter = false;
                if (Darunter(p.entwurf, g.entwurf)) p.hoeher = false;
            }
    // A control beside one that widens or moves aside moves aside too; one
    // below a control that grows or moves down moves down, and so does the
    // rest of its row. Repeated until it settles.
    for (bool geaendert = true; geaendert;) {
        geaendert = false;
        for (Platz& p : plaetze_)
            for (const Platz& m : plaetze_) {
                if (&m == &p) continue;
                const bool daneben = Daneben(p.entwurf, m.entwurf);
                const bool darunter = Darunter(p.entwurf, m.entwurf);
                const bool in_der_reihe = daneben && p.entwurf.y >= m.entwurf.y;
                const bool rechts = daneben && (m.breiter || m.rechts);
                const bool unten = (darunter && (m.hoeher || m.unten)) || (in_der_reihe && m.unten);
                if ((rechts && !p.rechts) || (unten && !p.unten)) geaendert = true;
                p.rechts = p.rechts || rechts;
                p.unten = p.unten || unten;
            }
    }
    for (Platz& p : plaetze_) {
        if (p.rechts) p.breiter = false;
        if (p.unten) p.hoeher = false;
    }
}

Rechteck Anordnung::Ort(std::size_t index, int breite, int hoehe) const {
    const Platz& p = plaetze_.at(index);
    const int mehr_breit = std::max(0, breite - breite_);
    const int mehr_hoch = std::max(0, hoehe - hoehe_);
    Rechteck r = p.entwurf;
    if (p.rechts) r.x += mehr_breit;
    if (p.unten) r.y += mehr_hoch;
    if (p.breiter) r.breite += mehr_breit;
    if (p.hoeher) r.hoehe += mehr_hoch;
    return r;
}

bool Anordnung::Waechst(std::size_t index) const {
    const Platz& p = plaetze_.at(index);
    return p.breiter || p.hoeher;
}

}  // namespace Fensterplan
