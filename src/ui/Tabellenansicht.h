// The view of a table grid: lines between the cells, a red header row, editing
// in place, range selection, the grid's current cell and column widths, and
// columns resized or moved with the mouse as the grid allows.
#pragma once

#include <QPersistentModelIndex>
#include <QTableView>
#include <QTimer>

namespace plattform {
class TForm;
class TStringGrid;
}  // namespace plattform

namespace ui {

class Qtplattform;
class Tabellenmodell;

class Tabellenansicht : public QTableView {
public:
    Tabellenansicht(plattform::TStringGrid& gitter, Qtplattform& plattform, plattform::TForm& form, QWidget* eltern);

    Tabellenmodell& Modell() const { return *modell_; }

protected:
    void currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) override;
    void keyPressEvent(QKeyEvent* taste) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    // Typing edits the current cell; it never searches the column for a row.
    void keyboardSearch(const QString&) override {}

private:
    void Aktuelle_Zelle_zeigen();
    void Breiten_zeigen();
    void Kopf_zeigen();
    void Spalte_verschoben(int von, int nach);

    plattform::TStringGrid& gitter_;
    Qtplattform& plattform_;
    Tabellenmodell* modell_;
    bool zeige_ = false;  // the grid's own state is being shown, not the user's input
    // A click on the selected cell edits it once no double click follows; a
    // key in the meantime edits it at once, with that key.
    QTimer klick_bearbeiten_;
    QPersistentModelIndex geklickt_;
    bool war_ausgewaehlt_ = false;
};

}  // namespace ui
