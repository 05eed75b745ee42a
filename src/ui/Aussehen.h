// The look shared by all windows: teal background, bold yellow 13-pixel Arial
// labels, tabs drawn as buttons.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;
class QLabel;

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

}  // namespace ui
