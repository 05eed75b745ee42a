#include "hilfe/Testordner.h"
#include "plattform/fehler.h"
#include "plattform/textdatei.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace plattform;
using Zeilen = std::vector<std::string>;

TEST(Textdatei, ZeilenendenUndLetzteZeile) {
    struct Fall {
        const char* name;
        std::string text;
        Zeilen zeilen;
    };
    const Fall faelle[] = {
        {"leer", "", {}},
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"ohne_ende", "a\r\nb", {"a", "b"}},
        {"lf_und_cr", "a\nb\rc", {"a", "b", "c"}},
        {"leere_zeile_zaehlt", "a\r\n\r\n", {"a", ""}},
        {"cr_cr_lf", "a\r\r\n", {"a", ""}},
        {"nur_ende", "\r\n", {""}},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Zeilen_teilen(fall.text), fall.zeilen) << fall.name;
        EXPECT_EQ(Zeilen_zaehlen(fall.text), fall.zeilen.size()) << fall.name;
    }
}

TEST(Textdatei, Kodierungen) {
    struct Fall {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const Fall faelle[] = {
        {"ansi", "Gr\xF6\xDF" "e \x80", "Größe €"},
        {"utf8_bom", "\xEF\xBB\xBFGr\xC3\xB6\xC3\x9F" "e", "Größe"},
        {"utf16le", std::string("\xFF\xFE" "a\0\xE4\0", 6), "aä"},
        {"utf16be", std::string("\xFE\xFF\0a\0\xE4", 6), "aä"},
        {"utf16le_ungerade", std::string("\xFF\xFE" "a\0b", 5), "a"},
        {"utf16le_paar", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "😀"},
        {"utf16le_einzelnes_surrogat", std::string("\xFF\xFE\x3D\xD8" "a\0", 6), "\uFFFDa"},
    };
    for (const auto& fall : faelle) EXPECT_EQ(Text_dekodieren(fall.bytes), fall.text) << fall.name;
}

TEST(Textdatei, SchreibtAnsiOderUtf8MitBom) {
    Testordner ordner;
    Zeilen_schreiben(ordner / "a.txt", {"Größe €", ""});
    EXPECT_EQ(ordner.Lesen("a.txt"), "Gr\xF6\xDF" "e \x80\r\n\r\n");
    // Ω has no Windows-1252 byte: the whole file goes out as UTF-8 with a mark.
    Zeilen_schreiben(ordner / "b.txt", {"Ω ä"});
    EXPECT_EQ(ordner.Lesen("b.txt"), "\xEF\xBB\xBF\xCE\xA9 \xC3\xA4\r\n");
    EXPECT_EQ(Zeilen_lesen(ordner / "b.txt"), Zeilen{"Ω ä"});
}

// A text whose Windows-1252 bytes would begin like a byte-order mark is written
// so that its first characters come back.
TEST(Textdatei, AnfangWieBomLiestSichWieder) {
    Testordner ordner;
    for (const std::string anfang : {"ï»¿", "ÿþ", "þÿ", "ï»¿ï»¿"}) {
        const Zeilen zeilen{anfang + "DN;PN", "100;16"};
        Zeilen_schreiben(ordner / "t.csv", zeilen);
        EXPECT_EQ(Zeilen_lesen(ordner / "t.csv"), zeilen) << anfang;
    }
    // Only the very beginning counts: later, and with any other start, Windows-1252 stays.
    Zeilen_schreiben(ordner / "t.csv", {"aÿþ", "ï»¿"});
    EXPECT_EQ(ordner.Lesen("t.csv"), "a\xFF\xFE\r\n\xEF\xBB\xBF\r\n");
}

TEST(Textdatei, FehlendeDateiNenntIhrenNamen) {
    Testordner ordner;
    try {
        Zeilen_lesen(ordner / "fehlt.txt");
        FAIL();
    } catch (const EFOpenError& fehler) {
        EXPECT_EQ(std::string(fehler.what()),
                  "Datei \"" + (ordner / "fehlt.txt") + "\" kann nicht geöffnet werden. Das System kann die angegebene Datei nicht finden");
    }
}

TEST(Textdatei, GescheitertesSchreibenLaesstDieAlteDatei) {
    Testordner ordner;
    const std::string datei = ordner.Schreiben("sub/alt.txt", "alt\r\n");
    // A folder that cannot take the temporary file: stopped by permissions, or,
    // where the tests run as root, by a file standing where a folder must be.
    // (Folder permissions of this kind do not exist on Windows.)
#ifndef _WIN32
    if (::geteuid() != 0) {
        ::chmod((ordner / "sub").c_str(), 0555);
        EXPECT_THROW(Zeilen_schreiben(datei, {"neu"}), EFCreateError);
        ::chmod((ordner / "sub").c_str(), 0755);
        EXPECT_EQ(ordner.Lesen("sub/alt.txt"), "alt\r\n");
    }
#endif
    EXPECT_THROW(Zeilen_schreiben(ordner / "sub/alt.txt/x", {"neu"}), EFCreateError);
    EXPECT_EQ(ordner.Lesen("sub/alt.txt"), "alt\r\n");
}

TEST(Textdatei, LeererNameLegtNichtsAn) {
    Testordner ordner;
    const auto vorher = std::filesystem::current_path();
    std::filesystem::current_path(ordner.Pfad());
    EXPECT_THROW(Zeilen_schreiben("", {"neu"}), EFCreateError);
    std::filesystem::current_path(vorher);
    EXPECT_TRUE(std::filesystem::is_empty(ordner.Pfad()));
}

#ifndef _WIN32
TEST(Textdatei, ErsetzenBehaeltDieRechte) {
    Testordner ordner;
    const std::string datei = ordner.Schreiben("r.txt", "a");
    ::chmod(datei.c_str(), 0640);
    Datei_ersetzen(datei, "b");
    struct stat info {};
    ::stat(datei.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(ordner.Lesen("r.txt"), "b");
}
#endif

// A file whose mode lets nobody write is refused even to root, as Windows
// refuses a read-only file to an administrator; the rename alone would replace it.
TEST(Textdatei, SchreibgeschuetzteDateiBleibt) {
    namespace fs = std::filesystem;
    using fs::perms;
    const struct Fall {
        const char* name;
        perms rechte;
    } faelle[] = {
        {"alle lesen", perms::owner_read | perms::group_read | perms::others_read},
        {"nur der Besitzer liest", perms::owner_read},
        {"keine Rechte", perms::none},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testordner ordner;
        const std::string datei = ordner.Schreiben("r.txt", "alt");
        fs::permissions(datei, fall.rechte);
        try {
            Datei_ersetzen(datei, "neu");
            ADD_FAILURE() << "replaced";
        } catch (const EFCreateError& fehler) {
#ifndef _WIN32
            EXPECT_EQ(std::string(fehler.what()), "Datei \"" + datei + "\" kann nicht erstellt werden. Zugriff verweigert");
#endif
        }
#ifndef _WIN32
        EXPECT_EQ(fs::status(datei).permissions(), fall.rechte) << "mode kept";
#endif
        fs::permissions(datei, perms::owner_all);
        EXPECT_EQ(ordner.Lesen("r.txt"), "alt");
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner.Pfad()), {}), 1) << "no temporary file left";
    }
}

#ifndef _WIN32
// Another user's file in a folder everyone may write: the rename would replace
// it, though that user could not open it for writing. Root stands in for the
// other user; a child process drops to "nobody" and tries.
TEST(Textdatei, FremdeDateiNurMitSchreibrecht) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
    const struct Fall {
        const char* name;
        mode_t rechte;
        bool ersetzt;
    } faelle[] = {
        {"nur der Besitzer schreibt", 0644, false},
        {"alle schreiben", 0666, true},
    };
    constexpr uid_t niemand = 65534;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testordner ordner;
        const std::string datei = ordner.Schreiben("offen/fremd.txt", "alt");
        ::chmod(ordner.Pfad().c_str(), 0755);
        ::chmod((ordner / "offen").c_str(), 0777);
        ::chmod(datei.c_str(), fall.rechte);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            // 0: refused with the system's text, 1: replaced, 2: anything else.
            int ergebnis = 2;
            if (::setgid(niemand) == 0 && ::setuid(niemand) == 0) {
                try {
                    Datei_ersetzen(datei, "neu");
                    ergebnis = 1;
                } catch (const EFCreateError& fehler) {
                    if (std::string(fehler.what()).ends_with(". Zugriff verweigert")) ergebnis = 0;
                } catch (...) {
                }
            }
            ::_exit(ergebnis);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), fall.ersetzt ? 1 : 0);
        EXPECT_EQ(ordner.Lesen("offen/fremd.txt"), fall.ersetzt ? "neu" : "alt");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner / "offen"), {}), 1) << "no temporary file left";
    }
}
#endif
