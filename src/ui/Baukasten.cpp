#include "ui/Baukasten.h"

#include "help/U_EImage.h"
#include "plattform/komponente.h"
#include "plattform/richedit.h"
#include "plattform/steuerelemente.h"
#include "plattform/stringgrid.h"
#include "plattform/textdatei.h"
#include "ui/Aussehen.h"
#include "ui/Bildfeld.h"
#include "ui/Brettknopf.h"
#include "ui/Qtplattform.h"
#include "ui/Richtext.h"
#include "ui/Seitenflaeche.h"
#include "ui/Tabellenansicht.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

namespace ui {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

QStringList Eintraege(const std::vector<std::string>& liste) {
    QStringList ergebnis;
    for (const auto& eintrag : liste) ergebnis << q(eintrag);
    return ergebnis;
}

// Shows the model now and after each of its changes, until the widget goes.
template <class Widget>
void Anbinden(plattform::TComponent& modell, Widget* widget, std::function<void()> anzeigen) {
    widget->setObjectName(q(modell.Name()));
    anzeigen();
    modell.OnGeaendert = std::move(anzeigen);
    QObject::connect(widget, &QObject::destroyed, [&modell] { modell.OnGeaendert = nullptr; });
}

}  // namespace

void Baukasten::Seite(QWidget& seite) {
    seite_ = &seite;
    flaeche_ = dynamic_cast<Seitenflaeche*>(&seite);
}

QLabel* Baukasten::Text(const QString& text, int x, int y) {
    auto* beschriftung = new QLabel(text, seite_);
    Beschriftung_gestalten(*beschriftung);
    beschriftung->move(x, y);
    beschriftung->adjustSize();
    return beschriftung;
}

QLabel* Baukasten::Beschriftung(plattform::TLabel& modell, QRect ort) {
    auto* beschriftung = new QLabel(seite_);
    Beschriftung_gestalten(*beschriftung);
    beschriftung->setGeometry(ort);
    Anbinden(modell, beschriftung, [beschriftung, &modell] { beschriftung->setText(q(modell.Caption())); });
    return beschriftung;
}

QLineEdit* Baukasten::Feld(plattform::TEdit& modell, QRect ort, const QString& hinweis) {
    auto* feld = new QLineEdit(seite_);
    feld->setGeometry(ort);
    feld->setToolTip(hinweis);
    Anbinden(modell, feld, [feld, &modell] {
        if (feld->text() != q(modell.Text())) feld->setText(q(modell.Text()));
    });
    QObject::connect(feld, &QLineEdit::textEdited, [&plattform = plattform_, &modell](const QString& text) {
        plattform.Ausfuehren([&] { modell.Text(text.toStdString()); });
    });
    return feld;
}

QListWidget* Baukasten::Liste(plattform::TListBox& modell, QRect ort) {
    auto* liste = new QListWidget(seite_);
    liste->setGeometry(ort);
    liste->setStyleSheet(Liste_stil());
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    Anbinden(modell, liste, [liste, &modell, bisher = std::vector<std::string>()]() mutable {
        const QSignalBlocker ruhe(liste);
        if (modell.Items.Liste() != bisher) {
            bisher = modell.Items.Liste();
            liste->clear();
            liste->addItems(Eintraege(bisher));
        }
        liste->setCurrentRow(modell.ItemIndex());
        if (modell.ItemIndex() < 0) liste->clearSelection();
    });
    QObject::connect(liste, &QListWidget::currentRowChanged, [&plattform = plattform_, &form = form_, &modell](int zeile) {
        plattform.Ausfuehren([&] { modell.ItemIndex(zeile); });
        plattform.Ausloesen(form, modell.Name() + "Click");
    });
    return liste;
}

QComboBox* Baukasten::Auswahl(plattform::TComboBox& modell, QRect ort) {
    auto* auswahl = new QComboBox(seite_);
    auswahl->setGeometry(ort);
    auswahl->setEditable(true);
    auswahl->setInsertPolicy(QComboBox::NoInsert);
    Anbinden(modell, auswahl, [auswahl, &modell, bisher = std::vector<std::string>()]() mutable {
        const QSignalBlocker ruhe(auswahl);
        if (modell.Items.Liste() != bisher) {
            bisher = modell.Items.Liste();
            auswahl->clear();
            auswahl->addItems(Eintraege(bisher));
        }
        auswahl->setCurrentIndex(modell.ItemIndex());
        if (auswahl->currentText() != q(modell.Text())) auswahl->setEditText(q(modell.Text()));
    });
    QObject::connect(auswahl, &QComboBox::activated, [&plattform = plattform_, &modell](int index) {
        plattform.Ausfuehren([&] { modell.ItemIndex(index); });
    });
    QObject::connect(auswahl->lineEdit(), &QLineEdit::textEdited, [&plattform = plattform_, &modell](const QString& text) {
        plattform.Ausfuehren([&] { modell.Text(text.toStdString()); });
    });
    return auswahl;
}

Bildfeld* Baukasten::Bild(plattform::TImage& modell, int x, int y) {
    auto* bild = new Bildfeld(modell, plattform_, form_, seite_, false);
    bild->setObjectName(q(modell.Name()));
    if (bild->Bild().isNull()) bild->resize(dynamic_cast<TEImage*>(&modell) ? QSize(140, 50) : QSize(70, 70));
    bild->move(x, y);
    return bild;
}

void Baukasten::Unten_rechts(QWidget& widget) {
    if (flaeche_) flaeche_->Unten_rechts(widget);
}

Bildfeld* Baukasten::Seitenbild(plattform::TImage& modell) {
    auto* bild = new Bildfeld(modell, plattform_, form_, seite_, true);
    bild->setObjectName(q(modell.Name()));
    if (flaeche_) flaeche_->Hintergrund(*bild);
    return bild;
}

QToolButton* Baukasten::Knopf(plattform::TSpeedButton& modell, QRect ort) {
    auto* knopf = new Brettknopf(seite_);
    knopf->setGeometry(ort);
    knopf->setIconSize(ort.size() - QSize(4, 4));
    Anbinden(modell, knopf, [knopf, &modell] {
        knopf->setIcon(QIcon(QPixmap(q(modell.Bilddatei()))));
        knopf->setEnabled(modell.Enabled());
        knopf->setToolTip(q(modell.Hint));
    });
    QObject::connect(knopf, &QToolButton::clicked, [&plattform = plattform_, &form = form_, &modell] { plattform.Ausloesen(form, modell.Name() + "Click"); });
    return knopf;
}

QTextEdit* Baukasten::Richtext(plattform::TRichEdit& modell, QRect ort, bool nur_lesen) {
    auto* text = new QTextEdit(seite_);
    text->setGeometry(ort);
    text->setReadOnly(nur_lesen);
    text->setAcceptRichText(!modell.PlainText);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setTabChangesFocus(true);
    // What the user writes grows with the page; a note keeps its size.
    if (flaeche_ && !nur_lesen) flaeche_->Wachsend(*text);
    // Code keeps its lines; notes and help texts wrap.
    if (modell.PlainText && !nur_lesen) text->setLineWrapMode(QTextEdit::NoWrap);
    // The user's own typing is in the widget already and is not shown again.
    auto vom_benutzer = std::make_shared<bool>(false);
    Anbinden(modell, text, [text, &modell, vom_benutzer] {
        if (*vom_benutzer) return;
        const QSignalBlocker ruhe(text);
        if (modell.PlainText)
            text->setPlainText(Eintraege(modell.Lines()).join(QLatin1Char('\n')));
        else
            Dokument_anzeigen(modell.Dokument(), *text->document());
        text->moveCursor(QTextCursor::Start);  // a page shown anew is read from its top
    });
    QObject::connect(text, &QTextEdit::textChanged, [&plattform = plattform_, text, &modell, vom_benutzer] {
        *vom_benutzer = true;
        plattform.Ausfuehren([&] {
            if (modell.PlainText)
                modell.Lines(plattform::Zeilen_teilen(text->toPlainText().toStdString()));
            else
                modell.Dokument(Dokument_lesen(*text->document()));
        });
        *vom_benutzer = false;
    });
    return text;
}

Tabellenansicht* Baukasten::Tabelle(plattform::TStringGrid& modell, QRect ort) {
    auto* tabelle = new Tabellenansicht(modell, plattform_, form_, seite_);
    tabelle->setObjectName(q(modell.Name()));
    tabelle->setGeometry(ort);
    if (flaeche_) flaeche_->Wachsend(*tabelle);
    return tabelle;
}

QTabWidget* Baukasten::Reiter(plattform::TPageControl& modell, QRect ort, std::vector<Seitenflaeche*>& flaechen) {
    auto* reiter = new QTabWidget(seite_);
    reiter->setGeometry(ort);
    if (flaeche_) flaeche_->Wachsend(*reiter);
    reiter->setStyleSheet(Knopfreiter_stil());
    flaechen.clear();
    for (const auto* blatt : modell.Seiten()) {
        Seitenflaeche* flaeche = nullptr;
        QScrollArea* seite = Seite_mit_Rollbalken(q(blatt->Name()), flaeche);
        Teal_faerben(*seite);
        Teal_faerben(*flaeche);
        flaechen.push_back(flaeche);
        reiter->addTab(seite, q(blatt->Caption));
    }
    Anbinden(modell, reiter, [reiter, &modell] {
        const QSignalBlocker ruhe(reiter);
        reiter->setCurrentIndex(modell.ActivePageIndex());
    });
    QObject::connect(reiter, &QTabWidget::currentChanged, [&plattform = plattform_, &form = form_, &modell](int index) {
        plattform.Ausfuehren([&] { modell.ActivePageIndex(index); });
        plattform.Ausloesen(form, modell.Name() + "Change");
    });
    return reiter;
}

}  // namespace ui
