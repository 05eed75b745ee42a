#include "plattform/dialoge.h"

#include "plattform/plattform.h"

namespace plattform {

TOpenDialog::TOpenDialog(TForm& owner, std::string name, bool speichern)
    : TComponent(owner, std::move(name)), Speichern(speichern) {}

bool TOpenDialog::Execute() { return Owner().plattform().Dateidialog_ausfuehren(*this); }

bool TPrintDialog::Execute() { return Owner().plattform().Druckdialog_ausfuehren(*this); }

}  // namespace plattform
