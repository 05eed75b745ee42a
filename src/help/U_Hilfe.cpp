#include "help/U_Hilfe.h"

TF_Hilfe::TF_Hilfe(plattform::Plattform& plattform) : TForm(plattform, "TF_Hilfe", "Hilfe") {}
