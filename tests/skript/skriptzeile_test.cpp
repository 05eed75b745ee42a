#include "skript/Skriptzeile.h"

#include <gtest/gtest.h>

using Woerter = std::vector<std::string>;

TEST(Skriptzeile, Zerlegen) {
    struct Fall {
        const char* zeile;
        Woerter woerter;
    };
    const Fall faelle[] = {
        {"LB_NormClick", {"LB_NormClick"}},
        {"waehle LB_Norm EN", {"waehle", "LB_Norm", "EN"}},
        {"text E_Drehung \"\"", {"text", "E_Drehung", ""}},
        {"zelle SG 0 1 \"a b\"", {"zelle", "SG", "0", "1", "a b"}},
        {R"(text E "sagt \"ja\" \\ \n")", {"text", "E", R"(sagt "ja" \ \n)"}},
        {"a  b", {"a", "", "b"}},
    };
    for (const auto& fall : faelle) EXPECT_EQ(Skriptzeile_zerlegen(fall.zeile), fall.woerter) << fall.zeile;
}

TEST(Skriptzeile, FehlerhafteZeilen) {
    for (const char* zeile : {"text E \"offen", "text E \"a\"b"}) EXPECT_THROW(Skriptzeile_zerlegen(zeile), Skriptfehler) << zeile;
    EXPECT_THROW(Skriptzahl("1x"), Skriptfehler);
    EXPECT_THROW(Skriptzahl(""), Skriptfehler);
    EXPECT_EQ(Skriptzahl("-1"), -1);
}
