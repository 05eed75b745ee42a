// The look shared by all windows: teal background, bold yellow 13-pixel Arial
// labels, tabs drawn as buttons.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;
class QLabel;
class QPainter;
class QRect;

namespace ui {

inline const QColor Teal{0, 128, 128};
inline const QColor Beschriftungsfarbe{255, 255, 0};
inline const QColor Kopfzeilenfarbe{255, 0, 0};

QFont Beschriftungsschrift();
// Fills the widget's background with teal.
void Teal_faerben(QWidget& fenster);
// A label in the labels' look.
void Beschriftung_gestalten(QLabel& beschriftung);
// Style sheet of a page control whose tabs look like push buttons.
QString Knopfreiter_stil();
// The frame around a focused picture or button: yellow outside, black inside,
// so that it shows on teal and on light pictures alike.
void Fokusrahmen_zeichnen(QPainter& maler, const QRect& flaeche);
// Style sheet of a list box that shows its focus by the same yellow frame.
QString Liste_stil();

}  // namespace ui
