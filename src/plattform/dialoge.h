// File and printer dialogs. Execute asks the platform, which shows the dialog
// (window) or takes the answer from the script.
#pragma once

#include "plattform/komponente.h"

#include <string>

namespace plattform {

class TOpenDialog : public TComponent {
public:
    TOpenDialog(TForm& owner, std::string name, bool speichern = false);
    const bool Speichern;
    std::string InitialDir;
    std::string DefaultExt;
    std::string Filterbeschreibung;
    std::string Filtermuster;
    std::string FileName;
    // True when the user chose a file; FileName then holds its full path.
    bool Execute();
};

class TSaveDialog : public TOpenDialog {
public:
    TSaveDialog(TForm& owner, std::string name) : TOpenDialog(owner, std::move(name), true) {}
};

class TPrintDialog : public TComponent {
public:
    using TComponent::TComponent;
    bool Execute();
};

}  // namespace plattform
