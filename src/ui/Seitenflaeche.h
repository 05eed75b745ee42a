// The surface of a page: its controls stand at their design places. When the
// page is larger than its design, tables and rich-text boxes grow into the
// room, and controls that stand right of or below a growing one move along, so
// nothing overlaps. Below the design size the page scrolls (Seitenflaeche_bauen).
#pragma once

#include "app/Anordnung.h"

#include <QRect>
#include <QWidget>

#include <vector>

class QScrollArea;

namespace ui {

class Seitenflaeche : public QWidget {
public:
    explicit Seitenflaeche(QWidget* eltern = nullptr) : QWidget(eltern) {}

    // A control that takes the extra room of a larger page.
    void Wachsend(QWidget& widget) { wachsend_.push_back(&widget); }
    // A control that keeps its distance to the page's lower right corner.
    void Unten_rechts(QWidget& widget) { ecke_.push_back(&widget); }
    // A picture under the page's controls, covering the design's area, so
    // that controls placed on it stay where its drawing shows them.
    void Hintergrund(QWidget& widget) { hintergrund_ = &widget; }
    // Called once every control is placed: their places become the design,
    // and the design (at least `seite`, the page at the window's design size)
    // the page's smallest size.
    void Entwurf_festhalten(QSize seite);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void anordnen();

    std::vector<QWidget*> wachsend_;
    std::vector<QWidget*> ecke_;
    QWidget* hintergrund_ = nullptr;
    std::vector<QWidget*> widgets_;  // in the order of the arrangement's places
    Fensterplan::Anordnung anordnung_;
    QSize entwurf_;
};

// A page of a tab widget: a scroll area named `name` around a new surface.
QScrollArea* Seite_mit_Rollbalken(const QString& name, Seitenflaeche*& flaeche);

}  // namespace ui
