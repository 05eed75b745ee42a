#include "ui/Aussehen.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace ui {

QFont Schrift(const Fensterplan::Schrift& schrift) {
    QFont font(QString::fromStdString(schrift.name));
    if (schrift.pixel > 0) font.setPixelSize(schrift.pixel);
    font.setBold(schrift.fett);
    return font;
}

void Teal_faerben(QWidget& fenster) {
    QPalette farben = fenster.palette();
    farben.setColor(QPalette::Window, Teal);
    fenster.setPalette(farben);
    fenster.setAutoFillBackground(true);
}

void Beschriftung_gestalten(QLabel& beschriftung, const Fensterplan::Steuerelement& element) {
    beschriftung.setFont(Schrift(element.schrift));
    QPalette farben = beschriftung.palette();
    farben.setColor(QPalette::WindowText, Farbe(element.vordergrund));
    beschriftung.setPalette(farben);
}

QString Knopfreiter_stil() {
    return QStringLiteral(
        "QTabWidget::pane { border: none; }"
        "QTabBar::tab { background: #d4d0c8; color: black; border: 2px outset #f4f4f4;"
        " padding: 4px 12px; margin: 2px 3px 4px 0px; }"
        "QTabBar::tab:selected { background: #bcb8b0; border-style: inset; }"
        "QTabBar::tab:hover:!selected { background: #e4e0d8; }");
}

void Fokusrahmen_zeichnen(QPainter& maler, const QRect& flaeche) {
    maler.save();
    maler.setBrush(Qt::NoBrush);
    maler.setPen(QPen(Beschriftungsfarbe, 2));
    maler.drawRect(flaeche.adjusted(1, 1, -1, -1));
    maler.setPen(QPen(Qt::black, 1));
    maler.drawRect(flaeche.adjusted(2, 2, -3, -3));
    maler.restore();
}

QString Liste_stil() {
    return QStringLiteral("QListWidget { border: 2px solid transparent; }"
                          "QListWidget:focus { border: 2px solid #ffff00; }");
}

}  // namespace ui
