#include "plattform/richedit.h"

#include "plattform/plattform.h"
#include "plattform/textdatei.h"

namespace plattform {

TRichEdit::TRichEdit(TForm& owner, std::string name, bool plain_text)
    : TComponent(owner, std::move(name)), PlainText(plain_text) {}

void TRichEdit::Dokument(RtfDokument dokument) {
    dokument_ = std::move(dokument);
    geaendert();
}

void TRichEdit::Lines(const std::vector<std::string>& zeilen) { Dokument(RtfDokument::Aus_Zeilen(zeilen)); }

void TRichEdit::Add(const std::string& zeile) {
    dokument_.Absaetze.push_back(RtfDokument::Aus_Zeilen({zeile}).Absaetze.front());
    geaendert();
}

void TRichEdit::Clear() { Dokument({}); }

void TRichEdit::LoadFromFile(const std::string& pfad) {
    const std::string bytes = Datei_lesen(pfad);
    Dokument(PlainText ? RtfDokument::Aus_Zeilen(Zeilen_teilen(Text_dekodieren(bytes))) : Rtf_lesen(bytes));
}

void TRichEdit::SaveToFile(const std::string& pfad) const {
    if (PlainText)
        Zeilen_schreiben(pfad, Lines());
    else
        Datei_ersetzen(pfad, Rtf_schreiben(dokument_));
}

void TRichEdit::Print(const std::string& titel) const { Owner().plattform().Drucken(titel, Lines()); }

}  // namespace plattform
