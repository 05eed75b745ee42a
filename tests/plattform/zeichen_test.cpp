#include "plattform/fehler.h"
#include "plattform/zeichen.h"

#include <gtest/gtest.h>

using namespace plattform;

TEST(Zeichen, ZaehltZeichenNichtBytes) {
    EXPECT_EQ(Laenge("Größe"), 5u);
    EXPECT_EQ(Laenge("€😀a"), 3u);
    EXPECT_EQ(Teil("Größe", 2, 2), "öß");
    EXPECT_EQ(Teil("Größe", 4), "e");
    EXPECT_EQ(Teil("Größe", 9, 2), "");
}

TEST(Zeichen, UngueltigesUtf8WirdErsatzzeichenJeByte) {
    EXPECT_EQ(Utf32("a\xC3"), (std::u32string{U'a', 0xFFFD}));
    EXPECT_EQ(Utf32("\xE0\x80\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));  // overlong
    EXPECT_EQ(Utf32("\xED\xA0\x80").front(), char32_t{0xFFFD});                    // surrogate
}

TEST(Zeichen, Utf16OrdnetWieDiePlattform) {
    // Outside the BMP the surrogates sort below U+E000..U+FFFF.
    EXPECT_LT(Utf16("😀"), Utf16("\uFF21"));
    EXPECT_EQ(Utf16("😀").size(), 2u);
}

TEST(Zeichen, GrossbuchstabenDesSystems) {
    EXPECT_EQ(Grossbuchstaben_system("abcäöüéßÿ"), "ABCÄÖÜÉßŸ");
    EXPECT_EQ(Grossbuchstaben_system("čřž÷"), "ČŘŽ÷");
}

TEST(Zeichen, Cp1252HinUndZurueck) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    // Every byte decodes, and the text encodes back to the same bytes.
    EXPECT_EQ(Nach_cp1252(Aus_cp1252(alle)), alle);
    EXPECT_EQ(Aus_cp1252("\x80\xE4"), "€ä");
    EXPECT_FALSE(Nach_cp1252("Ω").has_value());
}

TEST(Zeichen, GanzzahlLesen) {
    struct Fall {
        const char* text;
        std::optional<int> wert;
    };
    const Fall faelle[] = {
        {"32", 32},          {"  -7", -7},          {"+5", 5},        {"$1F", 31},
        {"x1f", 31},         {"0x10", 16},          {"-$10", -16},    {"$FFFFFFFF", -1},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt}, {"$100000000", std::nullopt},
        {"", std::nullopt},  {" ", std::nullopt},   {"-", std::nullopt}, {"12 ", std::nullopt},
        {"1.5", std::nullopt}, {"abc", std::nullopt}, {"0x", std::nullopt},
    };
    for (const auto& fall : faelle) EXPECT_EQ(Ganzzahl_lesen(fall.text), fall.wert) << '"' << fall.text << '"';
}

TEST(Zeichen, StrToIntMeldetDenText) {
    try {
        StrToInt("abc");
        FAIL();
    } catch (const EConvertError& fehler) {
        EXPECT_STREQ(fehler.what(), "'abc' ist kein gültiger Integerwert");
    }
}
