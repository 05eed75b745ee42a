#include "ui/Seitenflaeche.h"

#include <QScrollArea>

#include <algorithm>

namespace ui {

namespace {

// `r` stands right of `m`, at the same height for part of it.
bool Daneben(const QRect& r, const QRect& m) { return r.left() > m.right() && r.top() <= m.bottom() && r.bottom() >= m.top(); }
// `r` stands below `m`, in the same columns for part of it.
bool Darunter(const QRect& r, const QRect& m) { return r.top() > m.bottom() && r.left() <= m.right() && r.right() >= m.left(); }

}  // namespace

void Seitenflaeche::Entwurf_festhalten(QSize seite) {
    const auto waechst = [this](const QWidget* w) { return std::find(wachsend_.begin(), wachsend_.end(), w) != wachsend_.end(); };
    plaetze_.clear();
    QRect umfang;
    for (QObject* kind : children()) {
        auto* widget = qobject_cast<QWidget*>(kind);
        if (!widget || widget->isWindow() || widget == hintergrund_) continue;
        umfang |= widget->geometry();
        const bool ecke = std::find(ecke_.begin(), ecke_.end(), widget) != ecke_.end();
        plaetze_.push_back({widget, widget->geometry(), waechst(widget), waechst(widget), ecke, ecke});
    }
    // Of two growing controls side by side (or one above the other) the first
    // grows and the one beyond it moves.
    for (Platz& p : plaetze_)
        for (const Platz& g : plaetze_)
            if (&g != &p && waechst(g.widget) && waechst(p.widget)) {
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
                const bool in_der_reihe = daneben && p.entwurf.top() >= m.entwurf.top();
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
    entwurf_ = QSize(umfang.right() + 1, umfang.bottom() + 1).expandedTo(seite);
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
    const int mehr_breit = std::max(0, width() - entwurf_.width());
    const int mehr_hoch = std::max(0, height() - entwurf_.height());
    for (const Platz& p : plaetze_) {
        QRect r = p.entwurf;
        if (p.rechts) r.translate(mehr_breit, 0);
        if (p.unten) r.translate(0, mehr_hoch);
        if (p.breiter) r.setWidth(r.width() + mehr_breit);
        if (p.hoeher) r.setHeight(r.height() + mehr_hoch);
        p.widget->setGeometry(r);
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
