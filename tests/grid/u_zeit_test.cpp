// Date texts, leap years, day numbers and minute counts of unit U_Zeit.
#include "grid/U_Zeit.h"

#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace U_Zeit {
void PrintTo(const Datum& d, std::ostream* aus) { *aus << d.Tag << '.' << d.Monat << '.' << d.Jahr; }
}  // namespace U_Zeit

namespace {

constexpr long long Tag = 1440;

TEST(U_Zeit, DatumAusText) {
    struct Fall {
        std::string text;
        std::optional<U_Zeit::Datum> datum;
    };
    const Fall faelle[] = {
        {"2020", U_Zeit::Datum{2020, 1, 1}},
        {"03.2020", U_Zeit::Datum{2020, 3, 1}},
        {"15.03.2020", U_Zeit::Datum{2020, 3, 15}},
        {"15/03/2020", U_Zeit::Datum{2020, 3, 15}},
        {"15-03-2020", U_Zeit::Datum{2020, 3, 15}},
        {"15ä03ß2020", U_Zeit::Datum{2020, 3, 15}},  // separators are characters, not bytes
        {" 1.03.2020", U_Zeit::Datum{2020, 3, 1}},
        {"+1.03.2020", U_Zeit::Datum{2020, 3, 1}},
        {"01.01. 999", U_Zeit::Datum{999, 1, 1}},
        {"0001", U_Zeit::Datum{1, 1, 1}},
        {"9999", U_Zeit::Datum{9999, 1, 1}},
        {"29.02.2000", U_Zeit::Datum{2000, 2, 29}},
        {"29.02.2020", U_Zeit::Datum{2020, 2, 29}},
        {"31.12.1899", U_Zeit::Datum{1899, 12, 31}},
        {"29.02.1900", std::nullopt},
        {"29.02.2100", std::nullopt},
        {"29.02.2019", std::nullopt},
        {"31.02.2020", std::nullopt},
        {"31.04.2020", std::nullopt},
        {"32.01.2020", std::nullopt},
        {"00.01.2020", std::nullopt},
        {"00.2020", std::nullopt},
        {"13.2020", std::nullopt},
        {"0000", std::nullopt},
        {"-202", std::nullopt},
        {"1.3.2020", std::nullopt},
        {"2020 ", std::nullopt},
        {"", std::nullopt},
        {"1 .03.2020", std::nullopt},
        {"$1.03.2020", std::nullopt},
        {"x1.03.2020", std::nullopt},
        {"0x07", std::nullopt},
        {"ä1.03.2020", std::nullopt},
        {"15.03.20ä0", std::nullopt},
    };
    for (const auto& fall : faelle) EXPECT_EQ(U_Zeit::Datum_aus_Text(fall.text), fall.datum) << '"' << fall.text << '"';
}

TEST(U_Zeit, SchaltjahrOhneJahrhundertregel) {
    for (int jahr : {4, 1896, 1900, 2000, 2020, 2100}) EXPECT_TRUE(U_Zeit::Schaltjahr(jahr)) << jahr;
    for (int jahr : {1, 1899, 1901, 2019, 2022}) EXPECT_FALSE(U_Zeit::Schaltjahr(jahr)) << jahr;
}

TEST(U_Zeit, TagImJahr) {
    struct Fall {
        U_Zeit::Datum datum;
        int tag;
    };
    const Fall faelle[] = {
        {{2020, 1, 1}, 1}, {{2020, 2, 29}, 60}, {{2020, 3, 1}, 61}, {{2019, 3, 1}, 60},
        {{1900, 3, 1}, 61}, {{2020, 12, 31}, 366}, {{2019, 12, 31}, 365},
    };
    for (const auto& fall : faelle) EXPECT_EQ(U_Zeit::Tag_im_Jahr(fall.datum), fall.tag) << testing::PrintToString(fall.datum);
}

TEST(U_Zeit, Minuten) {
    struct Fall {
        std::string text;
        long long minuten;
    };
    const Fall faelle[] = {
        {"01.01.1900", 0},
        {"02.01.1900", Tag},
        {"01.03.1900", 60 * Tag},
        {"1901", 527040},
        {"02.01.1901", 527040 + Tag},
        {"31.12.1899", -Tag},
        {"1899", -365 * Tag},
        {"1896", -(366 + 3 * 365) * Tag},
        {"keins", -1},
        {"31.02.2020", -1},
    };
    for (const auto& fall : faelle) EXPECT_EQ(U_Zeit::Minuten_aus_Text(fall.text), fall.minuten) << fall.text;
}

// Valid dates count more than those before them, over the years 1 to 9999:
// checked at every year's turn and around every end of February. Beyond 5982
// the count needs more than 32 bits.
TEST(U_Zeit, MinutenSteigenMitDemDatum) {
    long long vorher = std::numeric_limits<long long>::min();
    for (int jahr = 1; jahr <= 9999; ++jahr) {
        for (const char* tag_monat : {"01.01.", "28.02.", "29.02.", "01.03.", "31.12."}) {
            const std::string text = tag_monat + std::to_string(10000 + jahr).substr(1);
            const long long minuten = U_Zeit::Minuten_aus_Text(text);
            if (minuten == -1) continue;
            ASSERT_GT(minuten, vorher) << text;
            ASSERT_EQ(minuten % Tag, 0) << text;
            vorher = minuten;
        }
    }
    EXPECT_GT(vorher, 2'147'483'647LL);
}

}  // namespace
