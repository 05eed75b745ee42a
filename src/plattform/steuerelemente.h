// Models of the simple controls: plain data plus the change callback of
// TComponent. Reading the selected item of a list with nothing selected throws
// the list-index error, as the platform does.
#pragma once

#include "plattform/bmp.h"
#include "plattform/komponente.h"

#include <functional>
#include <string>
#include <vector>

namespace plattform {

// A list of texts as list boxes and combo boxes hold them.
class TStrings {
public:
    explicit TStrings(std::function<void()> geaendert) : geaendert_(std::move(geaendert)) {}

    int Count() const { return static_cast<int>(liste_.size()); }
    // Throws EListError for an index outside the list.
    const std::string& operator[](int index) const;
    const std::vector<std::string>& Liste() const { return liste_; }
    int IndexOf(const std::string& text) const;

    void Add(std::string text);
    void Clear();
    void Zuweisen(std::vector<std::string> liste);
    // The line loader: one item per line; throws EFOpenError naming the file.
    void LoadFromFile(const std::string& pfad);

private:
    std::vector<std::string> liste_;
    std::function<void()> geaendert_;
};

class TLabel : public TComponent {
public:
    TLabel(TForm& owner, std::string name, std::string caption = {});
    const std::string& Caption() const { return caption_; }
    void Caption(std::string text);

private:
    std::string caption_;
};

class TEdit : public TComponent {
public:
    using TComponent::TComponent;
    const std::string& Text() const { return text_; }
    void Text(std::string text);
    void Clear() { Text({}); }

private:
    std::string text_;
};

class TListBox : public TComponent {
public:
    TListBox(TForm& owner, std::string name);
    TStrings Items;
    int ItemIndex() const { return item_index_; }
    // -1 selects nothing; any other index outside the list throws EListError.
    void ItemIndex(int index);
    // The selected item; throws EListError when nothing is selected.
    const std::string& Ausgewaehlt() const { return Items[item_index_]; }

protected:
    int item_index_ = -1;
    virtual void auswahl_geaendert() {}

private:
    void items_geaendert();
};

// An editable combo box: the text may differ from every item.
class TComboBox : public TListBox {
public:
    using TListBox::TListBox;
    const std::string& Text() const { return text_; }
    // Typing a text selects the item that equals it, or none.
    void Text(std::string text);

private:
    void auswahl_geaendert() override;
    std::string text_;
};

// A picture: a file it shows (full path), a picture built into the program, or
// none.
class TImage : public TComponent {
public:
    TImage(TForm& owner, std::string name, std::string hint = {});
    // Empty unless the picture came from a file.
    const std::string& Bilddatei() const { return bilddatei_; }
    // Empty unless the picture is built into the program.
    const std::string& Eingebautes_bild() const { return eingebautes_bild_; }
    // The pixels the model holds: a built-in picture's, or those a subclass
    // keeps of its file. Empty for a plain file picture, which front ends read
    // from the file themselves.
    const Bitmap& Picture() const { return picture_; }
    // Throws EFOpenError when the file cannot be opened.
    void LoadFromFile(const std::string& pfad);
    void Eingebautes_bild(std::string name, Bitmap bild);
    void Leeren();
    std::string Hint;

protected:
    // Replaces the whole picture, then reports the change.
    void Bild_setzen(std::string datei, std::string eingebautes_bild, Bitmap bild);
    Bitmap& Bildpunkte() { return picture_; }

private:
    std::string bilddatei_;
    std::string eingebautes_bild_;
    Bitmap picture_;
};

// A flat picture button with a glyph.
class TSpeedButton : public TImage {
public:
    using TImage::TImage;
    bool Enabled() const { return enabled_; }
    void Enabled(bool wert);

private:
    bool enabled_ = true;
};

class TTabSheet : public TComponent {
public:
    TTabSheet(TForm& owner, std::string name, std::string caption);
    const std::string Caption;
};

class TPageControl : public TComponent {
public:
    // Pages in the order of their tabs; the first is in front.
    TPageControl(TForm& owner, std::string name, std::vector<TTabSheet*> seiten);
    const std::vector<TTabSheet*>& Seiten() const { return seiten_; }
    TTabSheet& ActivePage() const { return *seiten_[static_cast<std::size_t>(aktiv_)]; }
    int ActivePageIndex() const { return aktiv_; }
    // Throws EListError for an index that names no page.
    void ActivePageIndex(int index);
    void ActivePage(const TTabSheet& seite);

private:
    std::vector<TTabSheet*> seiten_;
    int aktiv_ = 0;
};

class TTimer : public TComponent {
public:
    TTimer(TForm& owner, std::string name, int interval, bool enabled);
    const int Interval;
    bool Enabled() const { return enabled_; }
    void Enabled(bool wert);

private:
    bool enabled_;
};

}  // namespace plattform
