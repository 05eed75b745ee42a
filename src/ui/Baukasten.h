// Builds a window's widgets from its plan, each bound to its control model in
// both directions: the model's changes are shown, the user's input goes into
// the model, and the user's clicks run the control's handler.
#pragma once

#include "app/Fensterplan.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace plattform {
class TComboBox;
class TEdit;
class TForm;
class TImage;
class TLabel;
class TListBox;
class TPageControl;
class TRichEdit;
class TSpeedButton;
class TStringGrid;
}  // namespace plattform

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QWidget;

namespace ui {

class Bildfeld;
class Qtplattform;
class Seitenflaeche;
class Tabellenansicht;

class Baukasten {
public:
    Baukasten(Qtplattform& plattform, plattform::TForm& form) : plattform_(plattform), form_(form) {}

    // Builds the controls of a window's plan onto `seite`; a page surface takes
    // their places as its design, at least `groesse`. Returns their widgets.
    std::vector<QWidget*> Bauen(const std::vector<Fensterplan::Steuerelement>& elemente, QWidget& seite, QSize groesse);
private:
    QWidget* Bauen(const Fensterplan::Steuerelement& element);
    QLabel* Text(const Fensterplan::Steuerelement& element);
    QLabel* Beschriftung(const Fensterplan::Steuerelement& element);
    QLineEdit* Feld(plattform::TEdit& modell, QRect ort, const QString& hinweis);
    QListWidget* Liste(plattform::TListBox& modell, QRect ort);
    QComboBox* Auswahl(plattform::TComboBox& modell, QRect ort);
    // A picture at its natural size; an image button sizes itself to it.
    Bildfeld* Bild(plattform::TImage& modell, QRect ort);
    // A picture stretched over the whole page.
    Bildfeld* Seitenbild(plattform::TImage& modell);
    QToolButton* Knopf(plattform::TSpeedButton& modell, QRect ort);
    QTextEdit* Richtext(plattform::TRichEdit& modell, QRect ort, bool nur_lesen);
    Tabellenansicht* Tabelle(plattform::TStringGrid& modell, QRect ort);
    // The pages of a page control, in its order, each a surface that scrolls
    // below its design size; the user's change of tab runs the handler
    // <Name>Change where one exists.
    QTabWidget* Reiter(const Fensterplan::Steuerelement& element);

    Qtplattform& plattform_;
    plattform::TForm& form_;
    QWidget* seite_ = nullptr;
    Seitenflaeche* flaeche_ = nullptr;  // the page, when it is a page surface
};

}  // namespace ui
