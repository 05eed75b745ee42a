// The main window: the page control with its seven pages, the help windows
// and the timer, all bound to the main window's models.
#pragma once

#include <QWidget>

class QTabWidget;
class QTimer;
class TMainform;

namespace ui {

class Qtplattform;

class Hauptfenster : public QWidget {
public:
    Hauptfenster(TMainform& form, Qtplattform& plattform);

    // Shows the window centred on the screen.
    void Zeigen();

private:
    QTabWidget* seiten_;
    QTimer* timer_;
};

}  // namespace ui
