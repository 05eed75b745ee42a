// Rich text: a small document model with a reader and a writer of RTF.
//
// The model holds what the help pages use: paragraphs of runs with bold, italic,
// underline, size, colour and font. The reader skips what it does not know
// (unknown and "\*" destinations, pictures) and keeps the text.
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

struct Textlauf {
    std::string Text;  // UTF-8, no line breaks
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    int Halbpunkte = 20;                 // font size in half points
    std::uint32_t Farbe = 0x000000;      // 0xRRGGBB
    Schriftname Schrift{};               // Arial unless named

    bool operator==(const Textlauf&) const = default;
};

struct Absatz {
    std::vector<Textlauf> Laeufe;
    bool operator==(const Absatz&) const = default;
};

struct RtfDokument {
    std::vector<Absatz> Absaetze;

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

}  // namespace plattform
