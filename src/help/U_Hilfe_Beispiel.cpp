#include "help/U_Hilfe_Beispiel.h"

TF_Hilfe_Beispiel::TF_Hilfe_Beispiel(plattform::Plattform& plattform)
    : TForm(plattform, "TF_Hilfe_Beispiel", "Hilfe") {}
