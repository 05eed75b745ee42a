// Text styles and dimension styles, as the STYLE and DIMSTYLE tables of a
// drawing hold them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin::zeichnung {

struct Textstil {
    std::string name;
    double hoehe = 0;    // fixed height; 0 asks at each text
    double breite = 1;   // width factor
    double neigung = 0;  // oblique angle, degrees
    std::string schrift = "txt";
    std::string grossschrift;  // big font file
};

// One DIM variable: its DXF group in a DIMSTYLE entry, its name and its value
// in AutoCAD's metric style ISO-25.
struct Dimvariable {
    int code;
    std::string_view name;
    std::string_view vorgabe;
};
std::span<const Dimvariable> Dimvariablen();

// The groups that the stand-in draws with.
enum Dimcode : int {
    DIMPOST = 3,
    DIMSCALE = 40,
    DIMASZ = 41,
    DIMEXO = 42,
    DIMEXE = 44,
    DIMRND = 45,
    DIMDLE = 46,
    DIMTXT = 140,
    DIMLFAC = 144,
    DIMGAP = 147,
    DIMSE1 = 75,
    DIMSE2 = 76,
    DIMTAD = 77,
    DIMZIN = 78,
    DIMCLRD = 176,
    DIMCLRE = 177,
    DIMCLRT = 178,
    DIMDEC = 271,
    DIMDSEP = 278,
    DIMLWD = 371,
    DIMLWE = 372,
};

// A dimension style holds the variables it sets as DXF groups (code and value
// text), as a DIMSTYLE entry brings them; the others have ISO-25's values. Its
// text style is held by name.
struct Bemassungsstil {
    std::string name;
    std::string textstil = "Standard";
    std::vector<std::pair<int, std::string>> variablen;

    // The variable's value; ISO-25's when the style does not hold it.
    std::string Text(int code) const;
    double Zahl(int code) const;
    // An integer variable: an imported style may hold any number there, so
    // the value is rounded and cut to 32 bits; what is no number gives 0.
    std::int32_t Ganzzahl(int code) const;
};

// The styles "Standard" of a new metric drawing: ISO-25 values throughout.
Textstil Standard_textstil();
Bemassungsstil Standard_bemassungsstil();

}  // namespace standin::zeichnung
