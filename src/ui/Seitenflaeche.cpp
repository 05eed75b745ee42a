#include "ui/Seitenflaeche.h"

#include <QScrollArea>

#include <algorithm>

namespace ui {

void Seitenflaeche::Entwurf_festhalten(QSize seite) {
    const auto in = [](const std::vector<QWidget*>& liste, const QWidget* w) {
        return std::find(liste.begin(), liste.end(), w) != liste.end();
    };
    widgets_.clear();
    anordnung_ = {};
    for (QObject* kind : children()) {
        auto* widget = qobject_cast<QWidget*>(kind);
        if (!widget || widget->isWindow() || widget == hintergrund_) continue;
        const QRect r = widget->geometry();
        anordnung_.Hinzufuegen({r.x(), r.y(), r.width(), r.height()},
                               in(wachsend_, widget) ? Fensterplan::Anker::Wachsend
                               : in(ecke_, widget)   ? Fensterplan::Anker::Unten_rechts
                                                     : Fensterplan::Anker::Fest);
        widgets_.push_back(widget);
    }
    anordnung_.Festhalten(seite.width(), seite.height());
    entwurf_ = QSize(anordnung_.Breite(), anordnung_.Hoehe());
    setMinimumSize(entwurf_);
    if (hintergrund_) {
        hintergrund_->setGeometry(QRect(QPoint(0, 0), entwurf_));
        hintergrund_->lower();
    }
    anordnen();
}

void Seitenflaeche::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    anordnen();
}

void Seitenflaeche::anordnen() {
    if (entwurf_.isEmpty()) return;
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        const Fensterplan::Rechteck r = anordnung_.Ort(i, width(), height());
        widgets_[i]->setGeometry(r.x, r.y, r.breite, r.hoehe);
    }
}

QScrollArea* Seite_mit_Rollbalken(const QString& name, Seitenflaeche*& flaeche) {
    auto* rollen = new QScrollArea;
    rollen->setObjectName(name);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setWidgetResizable(true);
    flaeche = new Seitenflaeche;
    rollen->setWidget(flaeche);
    return rollen;
}

}  // namespace ui
