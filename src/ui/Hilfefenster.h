// The two help windows as modal dialogs over the main window.
#pragma once

#include <QDialog>

class TF_Hilfe;
class TF_Hilfe_Beispiel;

namespace ui {

class Qtplattform;

QDialog* Hilfefenster_bauen(TF_Hilfe& form, Qtplattform& plattform, QWidget* eltern);
QDialog* Beispielhilfe_bauen(TF_Hilfe_Beispiel& form, Qtplattform& plattform, QWidget* eltern);

}  // namespace ui
