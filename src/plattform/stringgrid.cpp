#include "plattform/stringgrid.h"

#include "plattform/fehler.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace plattform {

namespace {

const std::string leer;

// Refused before anything is allocated, so the table stays as it was.
void groesse_pruefen(int spalten, int zeilen) {
    if (!TStringGrid::Groesse_passt(static_cast<std::size_t>(spalten), static_cast<std::size_t>(zeilen)))
        throw EInvalidGridOperation(Systemfehlertext(ENOMEM));
}

}  // namespace

TStringGrid::TStringGrid(TForm& owner, std::string name, int spalten, int zeilen, int standardbreite)
    : TComponent(owner, std::move(name)),
      zellen_(static_cast<std::size_t>(std::max(zeilen, 1)), std::vector<std::string>(static_cast<std::size_t>(std::max(spalten, 1)))),
      spalten_(std::max(spalten, 1)),
      standardbreite_(standardbreite),
      breiten_(static_cast<std::size_t>(spalten_), standardbreite) {
    if (RowCount() <= fest_zeilen_) fest_zeilen_ = RowCount() - 1;
    aktuelle_zelle_anpassen();
}

void TStringGrid::melden(Gitteraenderung::Art art, int spalte, int zeile) const {
    if (OnGitter) OnGitter({art, spalte, zeile});
    geaendert();
}

const std::string& TStringGrid::Cells(int spalte, int zeile) const {
    if (spalte < 0 || zeile < 0 || spalte >= spalten_ || zeile >= RowCount()) return leer;
    return zellen_[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)];
}

void TStringGrid::Cells(int spalte, int zeile, std::string text) {
    if (spalte < 0 || zeile < 0 || spalte >= spalten_ || zeile >= RowCount()) return;
    auto& zelle = zellen_[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)];
    if (zelle == text) return;
    zelle = std::move(text);
    melden(Gitteraenderung::Art::Zelle, spalte, zeile);
}

void TStringGrid::Zelle_tauschen(int spalte1, int zeile1, int spalte2, int zeile2) {
    std::string erste = Cells(spalte1, zeile1);
    Cells(spalte1, zeile1, Cells(spalte2, zeile2));
    Cells(spalte2, zeile2, std::move(erste));
}

void TStringGrid::Zeilen_tauschen(int zeile1, int zeile2) {
    if (zeile1 == zeile2 || zeile1 < 0 || zeile2 < 0 || zeile1 >= RowCount() || zeile2 >= RowCount()) return;
    std::swap(zellen_[static_cast<std::size_t>(zeile1)], zellen_[static_cast<std::size_t>(zeile2)]);
    if (OnGitter || OnGeaendert) melden(Gitteraenderung::Art::Inhalt);
}

const std::vector<std::string>& TStringGrid::Zeile(int zeile) const {
    if (zeile < 0 || zeile >= RowCount()) throw EInvalidGridOperation("Gitterindex außerhalb des Bereichs");
    return zellen_[static_cast<std::size_t>(zeile)];
}

void TStringGrid::Zeile(int zeile, std::vector<std::string> zellen) {
    if (zeile < 0 || zeile >= RowCount()) return;
    zellen.resize(static_cast<std::size_t>(spalten_));
    zellen_[static_cast<std::size_t>(zeile)] = std::move(zellen);
    if (OnGitter || OnGeaendert) melden(Gitteraenderung::Art::Inhalt);
}

bool TStringGrid::Groesse_passt(std::size_t spalten, std::size_t zeilen) {
    spalten = std::max<std::size_t>(spalten, 1);
    zeilen = std::max<std::size_t>(zeilen, 1);
    // Divided rather than multiplied, so that no product overflows.
    return spalten <= Hoechste_Zellenzahl && zeilen <= Hoechste_Zellenzahl / spalten;
}

void TStringGrid::ColCount(int anzahl) {
    anzahl = std::max(anzahl, 1);
    if (anzahl == spalten_) return;
    groesse_pruefen(anzahl, RowCount());
    for (auto& zeile : zellen_) zeile.resize(static_cast<std::size_t>(anzahl));
    breiten_.resize(static_cast<std::size_t>(anzahl), standardbreite_);
    spalten_ = anzahl;
    if (fest_spalten_ >= anzahl) fest_spalten_ = anzahl - 1;
    aktuelle_zelle_anpassen();
    melden(Gitteraenderung::Art::Groesse);
}

void TStringGrid::RowCount(int anzahl) {
    anzahl = std::max(anzahl, 1);
    if (anzahl == RowCount()) return;
    groesse_pruefen(spalten_, anzahl);
    zellen_.resize(static_cast<std::size_t>(anzahl), std::vector<std::string>(static_cast<std::size_t>(spalten_)));
    if (fest_zeilen_ >= anzahl) fest_zeilen_ = anzahl - 1;
    aktuelle_zelle_anpassen();
    melden(Gitteraenderung::Art::Groesse);
}

void TStringGrid::FixedRows(int anzahl) {
    if (anzahl < 0 || anzahl >= RowCount())
        throw EInvalidGridOperation("Die Anzahl fester Zeilen muss kleiner sein als die Zeilenanzahl");
    fest_zeilen_ = anzahl;
    aktuelle_zelle_anpassen();
    melden(Gitteraenderung::Art::Groesse);
}

void TStringGrid::FixedCols(int anzahl) {
    if (anzahl < 0 || anzahl >= spalten_)
        throw EInvalidGridOperation("Die Anzahl fester Spalten muss kleiner sein als die Spaltenanzahl");
    fest_spalten_ = anzahl;
    aktuelle_zelle_anpassen();
    melden(Gitteraenderung::Art::Groesse);
}

void TStringGrid::Col(int spalte) {
    if (spalte < fest_spalten_ || spalte >= spalten_) throw EInvalidGridOperation("Gitterindex außerhalb des Bereichs");
    akt_spalte_ = spalte;
    melden(Gitteraenderung::Art::Aktuell);
}

void TStringGrid::Row(int zeile) {
    if (zeile < fest_zeilen_ || zeile >= RowCount()) throw EInvalidGridOperation("Gitterindex außerhalb des Bereichs");
    akt_zeile_ = zeile;
    melden(Gitteraenderung::Art::Aktuell);
}

// The current cell stays inside the table and below and right of the fixed cells.
void TStringGrid::aktuelle_zelle_anpassen() {
    akt_spalte_ = std::clamp(akt_spalte_, fest_spalten_, spalten_ - 1);
    akt_zeile_ = std::clamp(akt_zeile_, fest_zeilen_, RowCount() - 1);
}

int TStringGrid::ColWidths(int spalte) const {
    if (spalte < 0 || spalte >= spalten_) return standardbreite_;
    return breiten_[static_cast<std::size_t>(spalte)];
}

void TStringGrid::ColWidths(int spalte, int breite) {
    if (spalte < 0 || spalte >= spalten_) throw EInvalidGridOperation("Gitterindex außerhalb des Bereichs");
    breiten_[static_cast<std::size_t>(spalte)] = breite;
    melden(Gitteraenderung::Art::Spalten);
}

}  // namespace plattform
