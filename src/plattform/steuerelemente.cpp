#include "plattform/steuerelemente.h"

#include "plattform/fehler.h"
#include "plattform/textdatei.h"

#include <algorithm>

namespace plattform {

const std::string& TStrings::operator[](int index) const {
    if (index < 0 || index >= Count()) throw EListError(index);
    return liste_[static_cast<std::size_t>(index)];
}

int TStrings::IndexOf(const std::string& text) const {
    const auto it = std::find(liste_.begin(), liste_.end(), text);
    return it == liste_.end() ? -1 : static_cast<int>(it - liste_.begin());
}

void TStrings::Add(std::string text) {
    liste_.push_back(std::move(text));
    geaendert_();
}

void TStrings::Clear() { Zuweisen({}); }

void TStrings::Zuweisen(std::vector<std::string> liste) {
    liste_ = std::move(liste);
    geaendert_();
}

void TStrings::LoadFromFile(const std::string& pfad) { Zuweisen(Zeilen_lesen(pfad)); }

TLabel::TLabel(TForm& owner, std::string name, std::string caption)
    : TComponent(owner, std::move(name)), caption_(std::move(caption)) {}

void TLabel::Caption(std::string text) {
    caption_ = std::move(text);
    geaendert();
}

void TEdit::Text(std::string text) {
    text_ = std::move(text);
    geaendert();
}

TListBox::TListBox(TForm& owner, std::string name)
    : TComponent(owner, std::move(name)), Items([this] { items_geaendert(); }) {}

void TListBox::ItemIndex(int index) {
    if (index < -1 || index >= Items.Count()) throw EListError(index);
    item_index_ = index;
    auswahl_geaendert();
    geaendert();
}

// Replacing the items clears the selection, as the platform's list does.
void TListBox::items_geaendert() {
    item_index_ = -1;
    geaendert();
}

void TComboBox::Text(std::string text) {
    text_ = std::move(text);
    item_index_ = Items.IndexOf(text_);
    geaendert();
}

void TComboBox::auswahl_geaendert() {
    if (item_index_ >= 0) text_ = Items[item_index_];
}

TImage::TImage(TForm& owner, std::string name, std::string hint)
    : TComponent(owner, std::move(name)), Hint(std::move(hint)) {}

void TImage::LoadFromFile(const std::string& pfad) {
    Datei_lesen(pfad);  // fails with the file-open error as the platform's picture loader does
    Bild_setzen(pfad, {}, {});
}

void TImage::Eingebautes_bild(std::string name, Bitmap bild) { Bild_setzen({}, std::move(name), std::move(bild)); }

void TImage::Leeren() { Bild_setzen({}, {}, {}); }

void TImage::Bild_setzen(std::string datei, std::string eingebautes_bild, Bitmap bild) {
    bilddatei_ = std::move(datei);
    eingebautes_bild_ = std::move(eingebautes_bild);
    picture_ = std::move(bild);
    geaendert();
}

void TSpeedButton::Enabled(bool wert) {
    enabled_ = wert;
    geaendert();
}

TTabSheet::TTabSheet(TForm& owner, std::string name, std::string caption)
    : TComponent(owner, std::move(name)), Caption(std::move(caption)) {}

TPageControl::TPageControl(TForm& owner, std::string name, std::vector<TTabSheet*> seiten)
    : TComponent(owner, std::move(name)), seiten_(std::move(seiten)) {}

void TPageControl::ActivePageIndex(int index) {
    if (index < 0 || index >= static_cast<int>(seiten_.size())) throw EListError(index);
    aktiv_ = index;
    geaendert();
}

void TPageControl::ActivePage(const TTabSheet& seite) {
    const auto it = std::find(seiten_.begin(), seiten_.end(), &seite);
    ActivePageIndex(it == seiten_.end() ? -1 : static_cast<int>(it - seiten_.begin()));
}

TTimer::TTimer(TForm& owner, std::string name, int interval, bool enabled)
    : TComponent(owner, std::move(name)), Interval(interval), enabled_(enabled) {}

void TTimer::Enabled(bool wert) {
    enabled_ = wert;
    geaendert();
}

}  // namespace plattform
