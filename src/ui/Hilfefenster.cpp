#include "ui/Hilfefenster.h"

#include "help/U_Hilfe.h"
#include "help/U_Hilfe_Beispiel.h"
#include "ui/Aussehen.h"
#include "ui/Baukasten.h"
#include "ui/Qtplattform.h"

#include <QTabWidget>

namespace ui {

namespace {

QDialog* Dialog(plattform::TForm& form, Qtplattform& plattform, QWidget* eltern, QSize groesse) {
    auto* dialog = new QDialog(eltern);
    dialog->setObjectName(QString::fromStdString(form.Name()));
    dialog->setWindowTitle(QString::fromStdString(form.Caption));
    dialog->setFixedSize(groesse);
    Teal_faerben(*dialog);
    plattform.Fenster_eintragen(form, *dialog);
    return dialog;
}

}  // namespace

QDialog* Hilfefenster_bauen(TF_Hilfe& form, Qtplattform& plattform, QWidget* eltern) {
    QDialog* dialog = Dialog(form, plattform, eltern, QSize(900, 650));
    Baukasten k(plattform, form);
    k.Seite(*dialog);
    QTabWidget* reiter = k.Reiter(form.PageControl1, QRect(8, 8, 884, 556));
    for (int seite = 1; seite <= 9; ++seite) {
        k.Seite(*reiter->widget(seite - 1));
        k.Richtext(form.Seite(seite), QRect(4, 4, 868, 514));
    }
    k.Seite(*dialog);
    k.Beschriftung(form.L_Filename, QRect(8, 572, 580, 18));
    k.Bild(form.B_Speichern, 600, 586);
    k.Bild(form.B_Schliessen9, 822, 572);
    return dialog;
}

QDialog* Beispielhilfe_bauen(TF_Hilfe_Beispiel& form, Qtplattform& plattform, QWidget* eltern) {
    QDialog* dialog = Dialog(form, plattform, eltern, QSize(700, 560));
    Baukasten k(plattform, form);
    k.Seite(*dialog);
    k.Richtext(form.RE_1, QRect(8, 8, 684, 462));
    k.Beschriftung(form.L_Filename, QRect(8, 478, 470, 18));
    k.Bild(form.B_Speichern, 474, 496);
    k.Bild(form.B_Schliessen8, 622, 482);
    return dialog;
}

}  // namespace ui
