#include "ui/Tabellenansicht.h"

#include "plattform/komponente.h"
#include "plattform/stringgrid.h"
#include "ui/Qtplattform.h"
#include "ui/Tabellenmodell.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

Tabellenansicht::Tabellenansicht(plattform::TStringGrid& gitter, Qtplattform& plattform, plattform::TForm& form,
                                 QWidget* eltern)
    : QTableView(eltern), gitter_(gitter), plattform_(plattform), modell_(new Tabellenmodell(gitter, plattform, this)) {
    setModel(modell_);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    // Tab and Shift+Tab lead to the next control, as in every other control.
    setTabKeyNavigation(false);
    setPalette([this] {
        QPalette farben = palette();
        farben.setColor(QPalette::Base, Qt::white);
        return farben;
    }());
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(gitter.DefaultRowHeight);
    horizontalHeader()->setMinimumSectionSize(8);
    horizontalHeader()->setFixedHeight(gitter.DefaultRowHeight);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background-color: red; color: black; border: none;"
        " border-right: 1px solid #800000; border-bottom: 1px solid #800000; padding-left: 2px; }"));

    // A grid with a double-click handler keeps the double click for it.
    const std::string doppelklick = gitter.Name() + "DblClick";
    const bool mit_doppelklick = form.Handler_finden(doppelklick) != nullptr;
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                    (mit_doppelklick ? QAbstractItemView::NoEditTriggers : QAbstractItemView::DoubleClicked));
    klick_bearbeiten_.setSingleShot(true);
    klick_bearbeiten_.setInterval(QApplication::doubleClickInterval());
    connect(&klick_bearbeiten_, &QTimer::timeout, this, [this] {
        if (geklickt_.isValid() && geklickt_ == currentIndex() && state() != EditingState) edit(geklickt_, EditKeyPressed, nullptr);
    });
    if (mit_doppelklick)
        connect(this, &QTableView::doubleClicked, this, [this, &form, doppelklick] { plattform_.Ausloesen(form, doppelklick); });

    if (gitter.Spalten_verschieben) {
        horizontalHeader()->setSectionsMovable(true);
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        connect(horizontalHeader(), &QHeaderView::sectionMoved, this,
                [this](int, int von, int nach) { Spalte_verschoben(von, nach); });
    } else {
        horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int spalte, int, int breite) {
            if (!zeige_) plattform_.Ausfuehren([&] { gitter_.ColWidths(spalte, breite); });
        });
    }

    connect(modell_, &Tabellenmodell::Aktuelle_Zelle_geaendert, this, &Tabellenansicht::Aktuelle_Zelle_zeigen);
    connect(modell_, &Tabellenmodell::Breiten_geaendert, this, &Tabellenansicht::Breiten_zeigen);
    connect(modell_, &QAbstractItemModel::modelReset, this, [this] {
        Kopf_zeigen();
        Breiten_zeigen();
        Aktuelle_Zelle_zeigen();
    });
    Kopf_zeigen();
    Breiten_zeigen();
    Aktuelle_Zelle_zeigen();
}

void Tabellenansicht::currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) {
    QTableView::currentChanged(aktuell, vorher);
    if (zeige_ || !aktuell.isValid()) return;
    plattform_.Ausfuehren([&] {
        gitter_.Col(aktuell.column());
        gitter_.Row(modell_->Gitterzeile(aktuell.row()));
    });
}

// A printable key starts editing the current cell with that key, even while a
// click on the selected cell still waits to tell itself from a double click.
void Tabellenansicht::keyPressEvent(QKeyEvent* taste) {
    klick_bearbeiten_.stop();
    const QString text = taste->text();
    const bool druckbar = !text.isEmpty() && text.front().isPrint() &&
                          !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (druckbar && state() != EditingState && currentIndex().isValid() && edit(currentIndex(), AnyKeyPressed, taste)) return;
    QTableView::keyPressEvent(taste);
}

void Tabellenansicht::mousePressEvent(QMouseEvent* ereignis) {
    klick_bearbeiten_.stop();
    const QModelIndex zelle = indexAt(ereignis->position().toPoint());
    war_ausgewaehlt_ = zelle.isValid() && zelle == currentIndex() && selectionModel()->isSelected(zelle);
    QTableView::mousePressEvent(ereignis);
}

void Tabellenansicht::mouseReleaseEvent(QMouseEvent* ereignis) {
    QTableView::mouseReleaseEvent(ereignis);
    const QModelIndex zelle = indexAt(ereignis->position().toPoint());
    if (war_ausgewaehlt_ && ereignis->button() == Qt::LeftButton && zelle == currentIndex() && state() != EditingState) {
        geklickt_ = zelle;
        klick_bearbeiten_.start();
    }
    war_ausgewaehlt_ = false;
}

void Tabellenansicht::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    klick_bearbeiten_.stop();
    war_ausgewaehlt_ = false;
    QTableView::mouseDoubleClickEvent(ereignis);
}

void Tabellenansicht::Aktuelle_Zelle_zeigen() {
    const QModelIndex zelle = modell_->Zellindex(gitter_.Col(), gitter_.Row());
    if (!zelle.isValid() || zelle == currentIndex()) return;
    zeige_ = true;
    setCurrentIndex(zelle);
    zeige_ = false;
}

void Tabellenansicht::Breiten_zeigen() {
    zeige_ = true;
    for (int spalte = 0; spalte < gitter_.ColCount(); ++spalte) setColumnWidth(spalte, gitter_.ColWidths(spalte));
    zeige_ = false;
}

void Tabellenansicht::Kopf_zeigen() { horizontalHeader()->setVisible(modell_->Kopfzeile()); }

// The grid moves the column's cells and width; the header's own visual move is
// undone, so that position and column number stay the same.
void Tabellenansicht::Spalte_verschoben(int von, int nach) {
    if (zeige_) return;
    zeige_ = true;
    horizontalHeader()->moveSection(nach, von);
    zeige_ = false;
    plattform_.Ausfuehren([&] {
        for (int zeile = 0; zeile < gitter_.RowCount(); ++zeile) {
            std::vector<std::string> zellen = gitter_.Zeile(zeile);
            const std::string wandert = std::move(zellen[static_cast<std::size_t>(von)]);
            zellen.erase(zellen.begin() + von);
            zellen.insert(zellen.begin() + nach, wandert);
            gitter_.Zeile(zeile, std::move(zellen));
        }
        std::vector<int> breiten;
        for (int spalte = 0; spalte < gitter_.ColCount(); ++spalte) breiten.push_back(gitter_.ColWidths(spalte));
        const int breite = breiten[static_cast<std::size_t>(von)];
        breiten.erase(breiten.begin() + von);
        breiten.insert(breiten.begin() + nach, breite);
        for (int spalte = 0; spalte < gitter_.ColCount(); ++spalte) gitter_.ColWidths(spalte, breiten[static_cast<std::size_t>(spalte)]);
    });
}

}  // namespace ui
