// Dates as the table sort reads them, and their count of minutes since 1900.
#pragma once

#include <optional>
#include <string_view>

namespace U_Zeit {

struct Datum {
    int Jahr;
    int Monat;
    int Tag;
    friend bool operator==(const Datum&, const Datum&) = default;
};

// Every fourth year, with no century rule: 1900 and 2100 count as leap years.
bool Schaltjahr(int Jahr);

// Day number from 1 to 366, February having 29 days when Schaltjahr(Jahr).
int Tag_im_Jahr(const Datum& datum);

// Minutes from 1 January 1900 00:00, using Schaltjahr for every year's length.
// Years up to 1900 count backwards from there, so the count rises with the date
// for every year from 1 to 9999. Always a multiple of 1440, never -1.
long long Minuten_seit_1900(const Datum& datum);

// A text of 4 ("yyyy"), 7 ("mm?yyyy") or 10 ("dd?mm?yyyy") characters that
// names a real Gregorian date of the years 1 to 9999; the characters between
// the parts are not looked at. Each part is a decimal whole number (leading
// blanks and a sign allowed); hexadecimal forms such as "$1F" are no date part.
std::optional<Datum> Datum_aus_Text(std::string_view Text);

// Minuten_seit_1900 of the text's date, or -1 when the text is no date.
long long Minuten_aus_Text(std::string_view Text);

}  // namespace U_Zeit
