// A rich-text box: its document, or in plain-text mode its lines.
#pragma once

#include "plattform/komponente.h"
#include "plattform/rtf.h"

#include <string>
#include <vector>

namespace plattform {

class TRichEdit : public TComponent {
public:
    TRichEdit(TForm& owner, std::string name, bool plain_text = false);

    // In plain-text mode files are read and written as text lines, not RTF.
    const bool PlainText;

    const RtfDokument& Dokument() const { return dokument_; }
    void Dokument(RtfDokument dokument);
    std::vector<std::string> Lines() const { return dokument_.Zeilen(); }
    void Lines(const std::vector<std::string>& zeilen);
    void Add(const std::string& zeile);
    void Clear();

    // Throws EFOpenError / EFCreateError naming the file.
    void LoadFromFile(const std::string& pfad);
    void SaveToFile(const std::string& pfad) const;
    // Prints the whole text as a print job with that title.
    void Print(const std::string& titel) const;

private:
    RtfDokument dokument_;
};

}  // namespace plattform
