// The example-help window: one rich-text page for an entry of the examples library.
#pragma once

#include "plattform/komponente.h"
#include "plattform/richedit.h"
#include "plattform/steuerelemente.h"

#include <string>

class TF_Hilfe_Beispiel : public plattform::TForm {
public:
    // `Hilfeseite` is the main window's number of the page asked for.
    TF_Hilfe_Beispiel(plattform::Plattform& plattform, const int& Hilfeseite);

    plattform::TRichEdit RE_1{*this, "RE_1"};
    plattform::TLabel L_Filename{*this, "L_Filename"};
    plattform::TImage B_Speichern{*this, "B_Speichern"};
    plattform::TImage B_Schliessen8{*this, "B_Schliessen8"};

    int Akt_Seite = 0;
    std::string Beispielhilfedatei;

    void FormActivate();
    void B_SpeichernClick();
    void B_Schliessen8Click();

private:
    const int& hilfeseite_;
};
