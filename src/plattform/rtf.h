// Rich text: a small document model with a reader and a writer of RTF.
//
// The model holds what the help pages use: paragraphs with their indents,
// spacing, alignment and tab stops, made of runs with bold, italic, underline,
// size, colour and font. What the model does not hold (pictures, list tables,
// "\*" destinations, table rows) is kept as verbatim RTF at its place, so a
// page read and written back loses nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plattform {

// A font's name, held once for all the runs in that font: it is copied with
// each run, and a page may have many runs and a long name. It converts to and
// compares like its text.
class Schriftname {
public:
    Schriftname() : name_(standard()) {}
    Schriftname(std::string name) : name_(std::make_shared<const std::string>(std::move(name))) {}
    Schriftname(const char* name) : Schriftname(std::string(name)) {}

    const std::string& Name() const { return *name_; }
    operator const std::string&() const { return *name_; }
    friend bool operator==(const Schriftname& a, const Schriftname& b) { return a.name_ == b.name_ || *a.name_ == *b.name_; }

private:
    static const std::shared_ptr<const std::string>& standard() {
        static const auto arial = std::make_shared<const std::string>("Arial");
        return arial;
    }
    std::shared_ptr<const std::string> name_;
};

// A line break inside a paragraph (RTF \line) is this character in a run's text.
inline constexpr std::string_view Zeilenumbruch = "\u2028";

struct Textlauf {
    std::string Text;  // UTF-8; no paragraph breaks, line breaks as Zeilenumbruch
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    int Halbpunkte = 20;                 // font size in half points
    std::uint32_t Farbe = 0x000000;      // 0xRRGGBB
    Schriftname Schrift{};               // Arial unless named
    std::string Roh{};                   // a verbatim RTF group in place of text, e.g. a picture

    bool operator==(const Textlauf&) const = default;
};

enum class Absatzausrichtung { Links, Mitte, Rechts, Block };

enum class Tabart { Links, Mitte, Rechts, Dezimal };

struct Tabstopp {
    int Position = 0;  // twips from the left margin
    Tabart Art = Tabart::Links;
    bool operator==(const Tabstopp&) const = default;
};

// Lengths in twips, as RTF writes them.
struct Absatzformat {
    int Einzug_links = 0;
    int Einzug_rechts = 0;
    int Erste_zeile = 0;  // relative to Einzug_links; negative for a hanging indent
    int Abstand_vor = 0;
    int Abstand_nach = 0;
    int Zeilenabstand = 0;  // 0: single; with Zeilen_mehrfach in 240ths of a line, else at least (or exactly, if negative) so many twips
    bool Zeilen_mehrfach = false;
    Absatzausrichtung Ausrichtung = Absatzausrichtung::Links;
    std::vector<Tabstopp> Tabstopps{};
    int Liste = 0;  // \ls: entry of the list override table, 0 for none
    int Ebene = 0;  // \ilvl
    bool operator==(const Absatzformat&) const = default;
};

struct Absatz {
    std::vector<Textlauf> Laeufe;
    Absatzformat Format{};
    // Verbatim RTF that stands in place of the paragraph (a table row); then
    // Laeufe is empty.
    std::string Roh{};
    bool operator==(const Absatz&) const = default;
};

struct RtfDokument {
    std::vector<Absatz> Absaetze;
    // Verbatim groups before the text: style sheet, list tables, document info.
    std::vector<std::string> Kopf{};

    // One line per paragraph, the runs' texts joined.
    std::vector<std::string> Zeilen() const;
    // Unformatted paragraphs, one per line.
    static RtfDokument Aus_Zeilen(const std::vector<std::string>& zeilen);
    bool operator==(const RtfDokument&) const = default;
};

// Reads RTF bytes; text that does not start with "{\rtf" is taken as plain text.
RtfDokument Rtf_lesen(std::string_view bytes);
// Writes RTF that Rtf_lesen and WordPad-like editors read back unchanged.
std::string Rtf_schreiben(const RtfDokument& dokument);
// A paragraph's own properties as RTF control words without their backslash
// ("li568", "qc", "tx720"), only what differs from a plain paragraph.
std::vector<std::string> Absatzformat_woerter(const Absatzformat& format);

}  // namespace plattform
