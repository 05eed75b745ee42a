// The existence checks of the operating-system services: a file is what can be
// read as one, a name is taken by anything standing under it.
#include "hilfe/Testordner.h"
#include "plattform/betriebssystem.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(Betriebssystem, DateiUndBelegterName) {
    Testordner ordner;
    ordner.Schreiben("Datei.INI", "x");
    fs::create_directory(ordner / "Ordner.INI");
    const struct Fall {
        const char* name;
        bool datei;
        bool belegt;
    } faelle[] = {
        {"Datei.INI", true, true},
        {"Ordner.INI", false, true},
        {"fehlt.INI", false, false},
        {"fehlt/Datei.INI", false, false},
#ifndef _WIN32
        {"Verweis auf Datei", true, true},
        {"Verweis auf Ordner", false, true},
        {"Verweis ins Leere", false, true},
#endif
    };
#ifndef _WIN32
    fs::create_symlink(ordner / "Datei.INI", ordner / "Verweis auf Datei");
    fs::create_directory_symlink(ordner / "Ordner.INI", ordner / "Verweis auf Ordner");
    fs::create_symlink(ordner / "fehlt.INI", ordner / "Verweis ins Leere");
#endif
    auto& system = plattform::System();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(system.Datei_existiert(ordner / fall.name), fall.datei);
        EXPECT_EQ(system.Name_belegt(ordner / fall.name), fall.belegt);
    }
}
