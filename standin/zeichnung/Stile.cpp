#include "zeichnung/Stile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace standin::zeichnung {

namespace {

constexpr Dimvariable iso25[] = {
    {3, "DIMPOST", ""},        {4, "DIMAPOST", ""},      {40, "DIMSCALE", "1.0"},   {41, "DIMASZ", "2.5"},
    {42, "DIMEXO", "0.625"},   {43, "DIMDLI", "3.75"},   {44, "DIMEXE", "1.25"},    {45, "DIMRND", "0.0"},
    {46, "DIMDLE", "0.0"},     {47, "DIMTP", "0.0"},     {48, "DIMTM", "0.0"},      {140, "DIMTXT", "2.5"},
    {141, "DIMCEN", "2.5"},    {142, "DIMTSZ", "0.0"},   {143, "DIMALTF", "0.03937007874"},
    {144, "DIMLFAC", "1.0"},   {145, "DIMTVP", "0.0"},   {146, "DIMTFAC", "1.0"},   {147, "DIMGAP", "0.625"},
    {148, "DIMALTRND", "0.0"}, {71, "DIMTOL", "0"},      {72, "DIMLIM", "0"},       {73, "DIMTIH", "0"},
    {74, "DIMTOH", "0"},       {75, "DIMSE1", "0"},      {76, "DIMSE2", "0"},       {77, "DIMTAD", "1"},
    {78, "DIMZIN", "8"},       {79, "DIMAZIN", "3"},     {170, "DIMALT", "0"},      {171, "DIMALTD", "3"},
    {172, "DIMTOFL", "1"},     {173, "DIMSAH", "0"},     {174, "DIMTIX", "0"},      {175, "DIMSOXD", "0"},
    {176, "DIMCLRD", "0"},     {177, "DIMCLRE", "0"},    {178, "DIMCLRT", "0"},     {179, "DIMADEC", "2"},
    {271, "DIMDEC", "2"},      {272, "DIMTDEC", "2"},    {273, "DIMALTU", "2"},     {274, "DIMALTTD", "3"},
    {275, "DIMAUNIT", "0"},    {276, "DIMFRAC", "0"},    {277, "DIMLUNIT", "2"},    {278, "DIMDSEP", "44"},
    {279, "DIMTMOVE", "0"},    {280, "DIMJUST", "0"},    {281, "DIMSD1", "0"},      {282, "DIMSD2", "0"},
    {283, "DIMTOLJ", "0"},     {284, "DIMTZIN", "8"},    {285, "DIMALTZ", "0"},     {286, "DIMALTTZ", "0"},
    {288, "DIMUPT", "0"},      {289, "DIMATFIT", "3"},   {371, "DIMLWD", "-2"},     {372, "DIMLWE", "-2"},
};

}  // namespace

std::span<const Dimvariable> Dimvariablen() { return iso25; }

std::string Bemassungsstil::Text(int code) const {
    const auto eigene = std::ranges::find(variablen, code, &std::pair<int, std::string>::first);
    if (eigene != variablen.end()) return eigene->second;
    const auto vorgabe = std::ranges::find(iso25, code, &Dimvariable::code);
    return vorgabe == std::end(iso25) ? std::string() : std::string(vorgabe->vorgabe);
}

double Bemassungsstil::Zahl(int code) const {
    const std::string text = Text(code);
    double wert = 0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

std::int32_t Bemassungsstil::Ganzzahl(int code) const {
    const double wert = Zahl(code);
    if (std::isnan(wert)) return 0;
    return static_cast<std::int32_t>(std::clamp<double>(std::round(wert), INT32_MIN, INT32_MAX));
}

Textstil Standard_textstil() {
    Textstil stil;
    stil.name = "Standard";
    return stil;
}

Bemassungsstil Standard_bemassungsstil() {
    Bemassungsstil stil;
    stil.name = "Standard";
    return stil;
}

}  // namespace standin::zeichnung
