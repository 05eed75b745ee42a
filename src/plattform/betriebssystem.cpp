#include "plattform/betriebssystem.h"

namespace plattform {

std::string Pfad(std::string relativ) {
    for (char& c : relativ)
        if (c == '\\') c = Trenner;
    return relativ;
}

}  // namespace plattform
