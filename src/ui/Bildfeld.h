// A picture that reacts to a click: the group, help and close buttons, the
// isometric page's picture and buttons, and the image buttons, which darken
// while a mouse button is held on them.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace plattform {
class TForm;
class TImage;
}  // namespace plattform

class TEImage;

namespace ui {

class Qtplattform;

class Bildfeld : public QWidget {
public:
    // A stretched picture fills whatever size it is given.
    Bildfeld(plattform::TImage& modell, Qtplattform& plattform, plattform::TForm& form, QWidget* eltern, bool gestreckt);
    ~Bildfeld() override;

    // The picture as it is drawn now.
    QImage Bild() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* taste) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    void anzeigen();

    plattform::TImage& modell_;
    TEImage* bildknopf_;  // the same model when it is an image button
    Qtplattform& plattform_;
    plattform::TForm& form_;
    bool gestreckt_;
    QPixmap datei_bild_;
};

}  // namespace ui
