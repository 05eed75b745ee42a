#include "ui/Bildfeld.h"

#include "help/U_EImage.h"
#include "plattform/komponente.h"
#include "ui/Aussehen.h"
#include "ui/Qtplattform.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

Bildfeld::Bildfeld(plattform::TImage& modell, Qtplattform& plattform, plattform::TForm& form, QWidget* eltern, bool gestreckt)
    : QWidget(eltern), modell_(modell), bildknopf_(dynamic_cast<TEImage*>(&modell)), plattform_(plattform), form_(form),
      gestreckt_(gestreckt) {
    setToolTip(QString::fromStdString(modell.Hint));
    // A picture that does something when clicked takes the focus like a button.
    if (form.Handler_finden(modell.Name() + "Click")) setFocusPolicy(Qt::StrongFocus);
    anzeigen();
    modell_.OnGeaendert = [this] { anzeigen(); };
}

Bildfeld::~Bildfeld() { modell_.OnGeaendert = nullptr; }

QImage Bildfeld::Bild() const {
    const auto& bild = modell_.Picture();
    if (bild.Pixel.empty()) return datei_bild_.toImage();
    return QImage(bild.Pixel.data(), bild.Breite, bild.Hoehe, bild.Breite * 3, QImage::Format_BGR888).copy();
}

// A model that holds pixels (a picture built into the program, or an image
// button's, which the press effect changes) shows them; other pictures show
// their file. Unstretched pictures size the control to themselves.
void Bildfeld::anzeigen() {
    const auto& bild = modell_.Picture();
    datei_bild_ = bild.Pixel.empty() ? QPixmap(QString::fromStdString(modell_.Bilddatei())) : QPixmap();
    if (!gestreckt_) {
        const QSize groesse = bild.Pixel.empty() ? datei_bild_.size() : QSize(bild.Breite, bild.Hoehe);
        if (!groesse.isEmpty()) resize(groesse);
    }
    update();
}

// A picture that could not be loaded leaves a framed field with the control's
// name, so that the button can still be found and used.
void Bildfeld::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const QImage bild = Bild();
    if (bild.isNull()) {
        maler.setPen(Qt::white);
        maler.drawRect(rect().adjusted(0, 0, -1, -1));
        maler.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, objectName());
    } else if (gestreckt_) {
        maler.drawImage(rect(), bild);
    } else {
        maler.drawImage(0, 0, bild);
    }
    if (hasFocus()) Fokusrahmen_zeichnen(maler, rect());
}

// Every mouse button presses, as on the platform; the click runs on release
// over the picture, before the picture brightens again.
void Bildfeld::mousePressEvent(QMouseEvent*) {
    if (bildknopf_) plattform_.Ausfuehren([this] { bildknopf_->MouseDown(); });
}

void Bildfeld::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
        plattform_.Ausloesen(form_, modell_.Name() + "Click");
    if (bildknopf_) plattform_.Ausfuehren([this] { bildknopf_->MouseUp(); });
}

// Space and Return press a focused picture as a click does. The whole press
// runs at once: a window the click opens would take the key's release.
void Bildfeld::keyPressEvent(QKeyEvent* taste) {
    const bool druecken = taste->key() == Qt::Key_Space || taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    if (!druecken || focusPolicy() == Qt::NoFocus || (taste->modifiers() & ~Qt::KeypadModifier)) return QWidget::keyPressEvent(taste);
    if (taste->isAutoRepeat()) return;
    if (bildknopf_) plattform_.Ausfuehren([this] { bildknopf_->MouseDown(); });
    plattform_.Ausloesen(form_, modell_.Name() + "Click");
    if (bildknopf_) plattform_.Ausfuehren([this] { bildknopf_->MouseUp(); });
}

void Bildfeld::focusInEvent(QFocusEvent* ereignis) {
    QWidget::focusInEvent(ereignis);
    update();
}

void Bildfeld::focusOutEvent(QFocusEvent* ereignis) {
    QWidget::focusOutEvent(ereignis);
    update();
}

}  // namespace ui
