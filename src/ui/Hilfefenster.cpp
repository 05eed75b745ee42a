#include "ui/Hilfefenster.h"

#include "help/U_Hilfe.h"
#include "help/U_Hilfe_Beispiel.h"
#include "ui/Aussehen.h"
#include "ui/Baukasten.h"
#include "ui/Qtplattform.h"
#include "ui/Seitenflaeche.h"

#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// A help window of its design size that the user may resize: its controls
// stand on a surface that grows with it and scrolls when it is smaller.
QDialog* Dialog(plattform::TForm& form, Qtplattform& plattform, QWidget* eltern, QSize groesse, Seitenflaeche*& flaeche) {
    auto* dialog = new QDialog(eltern);
    dialog->setObjectName(QString::fromStdString(form.Name()));
    dialog->setWindowTitle(QString::fromStdString(form.Caption));
    dialog->resize(groesse);
    Teal_faerben(*dialog);
    auto* anordnung = new QVBoxLayout(dialog);
    anordnung->setContentsMargins(0, 0, 0, 0);
    QScrollArea* rollen = Seite_mit_Rollbalken(dialog->objectName() + QStringLiteral("_Flaeche"), flaeche);
    Teal_faerben(*rollen);
    Teal_faerben(*flaeche);
    anordnung->addWidget(rollen);
    plattform.Fenster_eintragen(form, *dialog);
    return dialog;
}

}  // namespace

QDialog* Hilfefenster_bauen(TF_Hilfe& form, Qtplattform& plattform, QWidget* eltern) {
    const QSize groesse(900, 650);
    Seitenflaeche* flaeche = nullptr;
    QDialog* dialog = Dialog(form, plattform, eltern, groesse, flaeche);
    Baukasten k(plattform, form);
    k.Seite(*flaeche);
    std::vector<Seitenflaeche*> seiten;
    QTabWidget* reiter = k.Reiter(form.PageControl1, QRect(8, 8, 884, 556), seiten);
    const QSize seitengroesse = reiter->size() - QSize(0, reiter->tabBar()->sizeHint().height());
    for (int seite = 1; seite <= 9; ++seite) {
        k.Seite(*seiten[static_cast<std::size_t>(seite - 1)]);
        k.Richtext(form.Seite(seite), QRect(4, 4, 868, 514));
        seiten[static_cast<std::size_t>(seite - 1)]->Entwurf_festhalten(seitengroesse);
    }
    k.Seite(*flaeche);
    k.Beschriftung(form.L_Filename, QRect(8, 572, 580, 18));
    k.Bild(form.B_Speichern, 600, 586);
    k.Bild(form.B_Schliessen9, 822, 572);
    flaeche->Entwurf_festhalten(groesse);
    return dialog;
}

QDialog* Beispielhilfe_bauen(TF_Hilfe_Beispiel& form, Qtplattform& plattform, QWidget* eltern) {
    const QSize groesse(700, 560);
    Seitenflaeche* flaeche = nullptr;
    QDialog* dialog = Dialog(form, plattform, eltern, groesse, flaeche);
    Baukasten k(plattform, form);
    k.Seite(*flaeche);
    k.Richtext(form.RE_1, QRect(8, 8, 684, 462));
    k.Beschriftung(form.L_Filename, QRect(8, 478, 470, 18));
    k.Bild(form.B_Speichern, 474, 496);
    k.Bild(form.B_Schliessen8, 622, 482);
    flaeche->Entwurf_festhalten(groesse);
    return dialog;
}

}  // namespace ui
