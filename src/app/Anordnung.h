// Where the controls of a page stand when the page is larger than its design:
// growing controls take the extra room, and controls right of or below a
// growing one move along, so nothing overlaps. Both desktop front ends place
// their widgets by it.
#pragma once

#include "app/Fensterplan.h"

#include <cstddef>
#include <vector>

namespace Fensterplan {

class Anordnung {
public:
    // Adds a control at its design place; its index is the count before.
    void Hinzufuegen(Rechteck entwurf, Anker anker);
    // Called once every control is added: settles which control grows and
    // which moves. The design's extent, at least breite x hoehe, becomes the
    // page's smallest size.
    void Festhalten(int breite, int hoehe);
    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }
    std::size_t Anzahl() const { return plaetze_.size(); }
    // The place of a control on a page of that size; below the design size
    // the page scrolls and every control keeps its design place.
    Rechteck Ort(std::size_t index, int breite, int hoehe) const;
    // Whether the control's size changes with the page.
    bool Waechst(std::size_t index) const;

private:
    struct Platz {
        Rechteck entwurf;
        bool waechst;
        bool breiter, hoeher;  // grows with the page
        bool rechts, unten;    // moves with the page
    };
    std::vector<Platz> plaetze_;
    int breite_ = 0, hoehe_ = 0;
};

}  // namespace Fensterplan
