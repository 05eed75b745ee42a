// The desktop program: the main window's models, their widgets and the Qt
// platform, started as program start starts them.
#pragma once

#include "app/main.h"
#include "ui/Hauptfenster.h"
#include "ui/Qtplattform.h"

#include <memory>

namespace ui {

class Programm {
public:
    // Needs a running QApplication.
    Programm();
    ~Programm();

    // Loads the button pictures, runs FormCreate, shows the main window and
    // activates it.
    void Starten();

    TMainform& Form() { return form_; }
    Hauptfenster& Fenster() { return *fenster_; }
    Qtplattform& Plattform() { return plattform_; }

private:
    Qtplattform plattform_;
    TMainform form_{plattform_};
    std::unique_ptr<Hauptfenster> fenster_;
};

// Runs the desktop program until its main window closes; returns the exit status.
int Fenster_starten(int argc, char** argv);

}  // namespace ui
