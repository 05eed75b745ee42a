// Splitting a script line into words.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A line that breaks the script's grammar or names what does not exist.
class Skriptfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Words are separated by single blanks. A word in double quotes may hold blanks;
// inside it \" stands for a quote and \\ for a backslash. Throws Skriptfehler.
std::vector<std::string> Skriptzeile_zerlegen(std::string_view zeile);

// A whole number argument; throws Skriptfehler naming the word.
int Skriptzahl(const std::string& wort);
