#include "plattform/betriebssystem.h"

#include <cstdlib>

namespace plattform {

std::string Pfad(std::string relativ) {
    for (char& c : relativ)
        if (c == '\\') c = Trenner;
    return relativ;
}

std::string Einstellung(const char* name, const std::string& vorgabe) {
    const char* wert = std::getenv(name);
    return (wert && *wert) ? std::string(wert) : vorgabe;
}

}  // namespace plattform
