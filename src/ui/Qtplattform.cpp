#include "ui/Qtplattform.h"

#include "plattform/dialoge.h"
#include "plattform/komponente.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextDocument>

#include <algorithm>

namespace ui {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// Where no printer is installed, print jobs become PDF files in the user's documents.
QString Pdfdatei(const std::string& titel) {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty() || !QDir().mkpath(ordner)) ordner = QDir::homePath();
    return QDir(ordner).filePath(q(titel) + QStringLiteral(".pdf"));
}

}  // namespace

Qtplattform::Qtplattform() = default;
Qtplattform::~Qtplattform() = default;

void Qtplattform::Hauptfenster(plattform::TForm& form, QWidget& fenster) {
    haupt_form_ = &form;
    haupt_ = &fenster;
}

void Qtplattform::Fenster_eintragen(plattform::TForm& form, QDialog& dialog) { dialoge_[&form] = &dialog; }

void Qtplattform::Ausloesen(plattform::TForm& form, const std::string& handler) {
    if (const auto* h = form.Handler_finden(handler)) plattform::Handler_ausfuehren(*this, *h);
}

void Qtplattform::Ausfuehren(const std::function<void()>& schritt) { plattform::Handler_ausfuehren(*this, schritt); }

QWidget* Qtplattform::Vorne() const {
    if (!modal_.empty()) return dialoge_.at(modal_.back());
    return haupt_;
}

void Qtplattform::Aktivieren() {
    plattform::TForm* form = modal_.empty() ? haupt_form_ : modal_.back();
    if (!form || beendet_) return;
    if (form == haupt_form_) aktiviert_ = true;
    aktivierung_.Ausfuehren(*this, *form);
}

void Qtplattform::Wieder_aktiv() {
    if (aktiviert_) Aktivieren();
}

void Qtplattform::Meldung(plattform::Meldungsart art, const std::string& text) {
    struct Art {
        QMessageBox::Icon symbol;
        const char* titel;
    };
    // A plain message carries no symbol and the program's name as its title.
    static const Art arten[] = {{QMessageBox::NoIcon, "Rotwendler"},
                                {QMessageBox::Information, "Information"},
                                {QMessageBox::Warning, "Warnung"},
                                {QMessageBox::Critical, "Fehler"}};
    const Art& a = arten[static_cast<int>(art)];
    QMessageBox box(a.symbol, QString::fromUtf8(a.titel), q(text), QMessageBox::Ok, Vorne());
    box.exec();
    Wieder_aktiv();
}

void Qtplattform::Fehlerbericht(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Rotwendler"), q(text), QMessageBox::Ok, Vorne());
    box.exec();
    Wieder_aktiv();
}

bool Qtplattform::Dateidialog_ausfuehren(plattform::TOpenDialog& dialog) {
    const QString filter = q(dialog.Filterbeschreibung) + QStringLiteral(" (") + q(dialog.Filtermuster) + QStringLiteral(")");
    QFileDialog fenster(Vorne(), dialog.Speichern ? QStringLiteral("Speichern unter") : QStringLiteral("Öffnen"),
                        q(dialog.InitialDir), filter);
    fenster.setObjectName(q(dialog.Name()));
    // Qt's own dialog everywhere: the same behaviour on every desktop.
    fenster.setOption(QFileDialog::DontUseNativeDialog);
    fenster.setAcceptMode(dialog.Speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The dialogs ask nothing: an open dialog returns a name that does not
    // exist yet, a save dialog replaces a file without a question.
    fenster.setFileMode(QFileDialog::AnyFile);
    fenster.setOption(QFileDialog::DontConfirmOverwrite);
    fenster.setDefaultSuffix(q(dialog.DefaultExt));
    if (!dialog.FileName.empty()) fenster.selectFile(q(dialog.FileName));
    const bool gewaehlt = fenster.exec() == QDialog::Accepted && !fenster.selectedFiles().isEmpty();
    if (gewaehlt) dialog.FileName = QDir::toNativeSeparators(fenster.selectedFiles().front()).toStdString();
    Wieder_aktiv();
    return gewaehlt;
}

bool Qtplattform::Druckdialog_ausfuehren(plattform::TPrintDialog& dialog) {
    QPrintDialog fenster(&drucker_, Vorne());
    fenster.setObjectName(q(dialog.Name()));
    const bool ja = fenster.exec() == QDialog::Accepted;
    Wieder_aktiv();
    return ja;
}

void Qtplattform::Drucken(const std::string& titel, const std::vector<std::string>& zeilen) {
    QString text;
    for (const auto& zeile : zeilen) text += q(zeile) + QLatin1Char('\n');
    QTextDocument dokument;
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setStyleHint(QFont::Monospace);
    schrift.setPointSize(10);
    dokument.setDefaultFont(schrift);
    dokument.setPlainText(text);

    const bool ohne_drucker = QPrinterInfo::availablePrinters().isEmpty();
    const QString pdf = ohne_drucker ? Pdfdatei(titel) : QString();
    if (ohne_drucker) {
        drucker_.setOutputFormat(QPrinter::PdfFormat);
        drucker_.setOutputFileName(pdf);
    }
    drucker_.setDocName(q(titel));
    dokument.print(&drucker_);
    if (ohne_drucker)
        Meldung(plattform::Meldungsart::Information,
                "Es ist kein Drucker eingerichtet. Der Druck \"" + titel + "\" wurde als PDF-Datei gespeichert: " +
                    QDir::toNativeSeparators(pdf).toStdString());
}

void Qtplattform::Minimieren() {
    if (haupt_) haupt_->showMinimized();
}

// The help window's FormActivate runs as it comes to the front; when it closes,
// the main window is active again.
void Qtplattform::Modal_zeigen(plattform::TForm& fenster) {
    QDialog* dialog = dialoge_.at(&fenster);
    modal_.push_back(&fenster);
    Aktivieren();
    dialog->exec();
    modal_.erase(std::find(modal_.begin(), modal_.end(), &fenster));
    Aktivieren();
}

void Qtplattform::Fenster_schliessen(plattform::TForm& fenster) {
    if (&fenster == haupt_form_) {
        beendet_ = true;
        if (haupt_) haupt_->close();
        return;
    }
    if (const auto it = dialoge_.find(&fenster); it != dialoge_.end()) it->second->done(QDialog::Accepted);
}

}  // namespace ui
