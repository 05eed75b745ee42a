// The look shared by all windows: teal background, bold yellow 13-pixel Arial
// labels, tabs drawn as buttons.
#pragma once

#include "app/Fensterplan.h"

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;
class QLabel;
class QPainter;
class QRect;

namespace ui {

inline QColor Farbe(Fensterplan::Farbe farbe) { return {farbe.rot, farbe.gruen, farbe.blau}; }
inline const QColor Teal = Farbe(Fensterplan::Teal);
inline const QColor Beschriftungsfarbe = Farbe(Fensterplan::Gelb);
inline const QColor Kopfzeilenfarbe = Farbe(Fensterplan::Kopfzeilenfarbe);

QFont Schrift(const Fensterplan::Schrift& schrift);
// Fills the widget's background with teal.
void Teal_faerben(QWidget& fenster);
// A label in the font and colour the plan gives it.
void Beschriftung_gestalten(QLabel& beschriftung, const Fensterplan::Steuerelement& element);
// Style sheet of a page control whose tabs look like push buttons.
QString Knopfreiter_stil();
// The frame around a focused picture or button: yellow outside, black inside,
// so that it shows on teal and on light pictures alike.
void Fokusrahmen_zeichnen(QPainter& maler, const QRect& flaeche);
// Style sheet of a list box that shows its focus by the same yellow frame.
QString Liste_stil();

}  // namespace ui
