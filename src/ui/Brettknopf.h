// A button of the picture board: a flat button with its picture that shows
// its focus plainly and is pressed by Space or Return.
#pragma once

#include <QToolButton>

namespace ui {

class Brettknopf : public QToolButton {
public:
    explicit Brettknopf(QWidget* eltern);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* taste) override;
};

}  // namespace ui
