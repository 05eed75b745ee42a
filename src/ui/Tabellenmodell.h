// The Qt table model over a table grid. It owns no data: it reads the grid's
// cells and turns the grid's change notices into Qt's change signals. The grid's
// first fixed row is shown as the view's header; further fixed rows and fixed
// columns are drawn red and cannot be selected or edited.
#pragma once

#include <QAbstractTableModel>

namespace plattform {
class TStringGrid;
struct Gitteraenderung;
}  // namespace plattform

namespace ui {

class Qtplattform;

class Tabellenmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    Tabellenmodell(plattform::TStringGrid& gitter, Qtplattform& plattform, QObject* eltern);
    ~Tabellenmodell() override;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle) override;

    // True while the grid's row 0 is the header.
    bool Kopfzeile() const { return kopf_ > 0; }
    int Gitterzeile(int zeile) const { return zeile + kopf_; }
    // The index of a grid cell, invalid for the header row.
    QModelIndex Zellindex(int spalte, int gitterzeile) const;

signals:
    void Aktuelle_Zelle_geaendert();
    void Breiten_geaendert();

private:
    void melden(const plattform::Gitteraenderung& aenderung);
    void Groesse_angleichen();
    bool fest(int spalte, int gitterzeile) const;

    plattform::TStringGrid& gitter_;
    Qtplattform& plattform_;
    // The counts the view knows; they follow the grid inside begin/end pairs.
    int zeilen_;
    int spalten_;
    int fest_zeilen_;
    int fest_spalten_;
    int kopf_;
};

}  // namespace ui
