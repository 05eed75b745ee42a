// An AutoLISP error: the text that follows "; Fehler: " on the command line.
#pragma once

#include <stdexcept>
#include <string>

namespace standin::lisp {

class Lispfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Evaluation stopped from outside (the stand-in is ending).
class Unterbrochen : public std::runtime_error {
public:
    Unterbrochen() : std::runtime_error("Unterbrochen") {}
};

}  // namespace standin::lisp
