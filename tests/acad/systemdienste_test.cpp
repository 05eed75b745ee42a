#include "acad/U_Dallg_Acad.h"
#include "hilfe/Testordner.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

class AdminrechteTest : public ::testing::Test {
protected:
    AdminrechteTest() {
        fs::create_directory(ordner / "programm");
        fs::create_directory(ordner / "system");
        ::setenv("ROTWENDLER_SYSTEMORDNER", (ordner / "system").c_str(), 1);
    }
    ~AdminrechteTest() override { ::unsetenv("ROTWENDLER_SYSTEMORDNER"); }

    bool pruefen() { return U_Dallg::Adminrechte_pruefen(ordner / "programm/"); }
    bool leer(const std::string& name) { return fs::is_empty(ordner / name); }

    Testordner ordner;
};

TEST_F(AdminrechteTest, GelungeneProbeLaesstNichtsZurueck) {
    EXPECT_TRUE(pruefen());
    EXPECT_TRUE(leer("programm"));
    EXPECT_TRUE(leer("system"));
}

TEST_F(AdminrechteTest, FehlenderSystemordnerIstEineGescheiterteProbe) {
    ::setenv("ROTWENDLER_SYSTEMORDNER", (ordner / "fehlt").c_str(), 1);
    EXPECT_FALSE(pruefen());
    EXPECT_TRUE(leer("programm"));
}

TEST_F(AdminrechteTest, VorhandeneTestdateiImSystemordnerBleibtUnberuehrt) {
    ordner.Schreiben("system/Test.bmp", "fremd");
    EXPECT_TRUE(pruefen());
    EXPECT_EQ(ordner.Lesen("system/Test.bmp"), "fremd");
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner / "system"), {}), 1);
}

// A folder or a link that leads nowhere takes the name as a file would.
TEST_F(AdminrechteTest, BelegterNameImSystemordnerBleibtUnberuehrt) {
    fs::create_directory(ordner / "system/Test.bmp");
    fs::create_symlink(ordner / "fehlt.bmp", ordner / "system/Test1.bmp");
    EXPECT_TRUE(pruefen());
    EXPECT_TRUE(leer("system/Test.bmp"));
    EXPECT_TRUE(fs::is_symlink(ordner / "system/Test1.bmp"));
    EXPECT_FALSE(fs::exists(ordner / "fehlt.bmp"));
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner / "system"), {}), 2);
}

TEST_F(AdminrechteTest, UnbeschreibbarerProgrammordnerIstEineGescheiterteProbe) {
    EXPECT_FALSE(U_Dallg::Adminrechte_pruefen(ordner / "fehlt/"));
    EXPECT_TRUE(leer("system"));
}

// A process whose executable is named as given, for as long as the object lives.
class Prozess {
public:
    Prozess(const Testordner& ordner, const std::string& name) {
        const std::string pfad = ordner / name;
        fs::copy_file("/bin/sleep", pfad);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::execl(pfad.c_str(), pfad.c_str(), "30", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The child shows its new name once exec has replaced the copy of us.
        for (int i = 0; i < 200 && !laeuft(name); ++i) ::usleep(10000);
    }
    ~Prozess() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    static bool laeuft(const std::string& name) {
        std::vector<std::string> liste;
        U_Dallg::Prozessliste_holen(liste);
        return std::find(liste.begin(), liste.end(), name) != liste.end();
    }

private:
    pid_t pid_;
};

TEST(Prozess_laeuft, VergleichtDenGanzenNamenOhneGrossKlein) {
    Testordner ordner;
    {
        Prozess acad(ordner, "ACAD.EXE");
        EXPECT_TRUE(U_Dallg::Prozess_laeuft("acad.exe"));
        EXPECT_TRUE(U_Dallg::Prozess_laeuft("Acad.exe"));
        EXPECT_FALSE(U_Dallg::Prozess_laeuft("acad"));
    }
    Prozess alt(ordner, "acad.exe.old");
    EXPECT_FALSE(U_Dallg::Prozess_laeuft("acad.exe"));
}
