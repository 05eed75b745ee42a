// Start-up of the desktop window on the sample installation: the time from
// process start to the first painted main window, and the memory the process
// holds then, for the Qt window and for the native window of the cross build
// under Wine, both on one X display. Each iteration starts a child anew that
// builds the window as rotwendler does and reports at its first paint.
#include "ui/Programm.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* Kindschalter = "--kind";

// kB of a line "NAME:   123 kB" of /proc/self/status.
long Statuswert(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.starts_with(name + ":")) return std::stol(zeile.substr(name.size() + 1));
    return -1;
}

// Reports "RSS HWM MELDUNGEN" in kB at the first paint of the main window.
class Erstes_Bild : public QObject {
public:
    explicit Erstes_Bild(QWidget& fenster) { fenster.installEventFilter(this); }
    int Meldungen = 0;

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && !gemeldet_) {
            gemeldet_ = true;
            // After this paint pass, when the children are drawn too.
            QTimer::singleShot(0, [this] {
                std::printf("%ld %ld %d\n", Statuswert("VmRSS"), Statuswert("VmHWM"), Meldungen);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool gemeldet_ = false;
};

int Kind(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    // A box shown during start-up (a missing picture of the installation) is
    // confirmed and counted, so that the run goes on to its first paint.
    int meldungen = 0;
    QTimer boxen;
    QObject::connect(&boxen, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            ++meldungen;
            box->accept();
        }
    });
    boxen.start(1);
    ui::Programm programm;
    Erstes_Bild bild(programm.Fenster());
    QObject::connect(&boxen, &QTimer::timeout, [&] { bild.Meldungen = meldungen; });
    programm.Starten();
    QTimer::singleShot(10000, [] {
        std::fprintf(stderr, "kein Bild nach 10 s\n");
        std::_Exit(1);
    });
    return QApplication::exec();
}

struct Messung {
    double sekunden = 0;
    long rss = 0, hwm = 0;
    int meldungen = 0;
};

// Starts a child that prints "RSS HWM MELDUNGEN" at its first paint; false
// when it reported nothing.
bool Kind_messen(const char* programm, std::vector<std::string> argumente, Messung& messung) {
    int rohr[2];
    if (::pipe(rohr) != 0) return false;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    std::vector<char*> zeiger;
    for (auto& argument : argumente) zeiger.push_back(argument.data());
    zeiger.push_back(nullptr);
    const auto anfang = std::chrono::steady_clock::now();
    pid_t kind = 0;
    const int fehler = posix_spawnp(&kind, programm, &aktionen, nullptr, zeiger.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    ::close(rohr[1]);
    std::string antwort;
    char puffer[256];
    // Up to the report's line end: processes that the child's start started
    // (Wine's services) may hold the pipe open beyond it.
    for (ssize_t n; antwort.find('\n') == std::string::npos && (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        antwort.append(puffer, static_cast<std::size_t>(n));
    const auto ende = std::chrono::steady_clock::now();
    ::close(rohr[0]);
    int status = 0;
    if (fehler == 0) ::waitpid(kind, &status, 0);
    messung.sekunden = std::chrono::duration<double>(ende - anfang).count();
    return fehler == 0 && status == 0 && std::sscanf(antwort.c_str(), "%ld %ld %d", &messung.rss, &messung.hwm, &messung.meldungen) == 3;
}

void Messen(benchmark::State& state, const char* programm, const std::vector<std::string>& argumente) {
    double rss = 0, hwm = 0, meldungen = 0;
    for (auto _ : state) {
        Messung messung;
        if (!Kind_messen(programm, argumente, messung)) return state.SkipWithError("Das Kind meldete kein erstes Bild");
        state.SetIterationTime(messung.sekunden);
        rss += static_cast<double>(messung.rss);
        hwm = std::max(hwm, static_cast<double>(messung.hwm));
        meldungen = messung.meldungen;
    }
    state.counters["RSS_MiB"] = benchmark::Counter(rss / 1024.0 / static_cast<double>(state.iterations()));
    state.counters["Spitze_MiB"] = benchmark::Counter(hwm / 1024.0);
    state.counters["Meldungen"] = benchmark::Counter(meldungen);
}

// An X display for the windows: the one given, else an Xvfb of our own for
// the whole run (ended with the bench).
bool Anzeige_bereitstellen() {
    if (std::getenv("DISPLAY")) return true;
    int rohr[2];
    if (::pipe(rohr) != 0) return false;
    const std::string fd = std::to_string(rohr[1]);
    std::vector<std::string> argumente{"Xvfb", "-displayfd", fd, "-screen", "0", "1280x800x24", "-nolisten", "tcp"};
    std::vector<char*> zeiger;
    for (auto& argument : argumente) zeiger.push_back(argument.data());
    zeiger.push_back(nullptr);
    static pid_t xvfb = 0;
    if (posix_spawnp(&xvfb, "Xvfb", nullptr, nullptr, zeiger.data(), environ) != 0) return false;
    ::close(rohr[1]);
    std::atexit([] { ::kill(xvfb, SIGTERM); });
    std::string nummer;
    char zeichen;
    while (::read(rohr[0], &zeichen, 1) == 1 && zeichen != '\n') nummer += zeichen;
    ::close(rohr[0]);
    if (nummer.empty()) return false;
    ::setenv("DISPLAY", (":" + nummer).c_str(), 1);
    return true;
}

// The Qt window under X (Xvfb), offscreen where no display can be had.
void BM_Start_bis_erstes_Bild(benchmark::State& state) {
    ::setenv("ROTWENDLER_PROGRAMMPFAD", ROTWENDLER_INSTALLATION "/", 1);
    ::setenv("QT_QPA_PLATFORM", Anzeige_bereitstellen() ? "xcb" : "offscreen", 1);
    Messen(state, "/proc/self/exe", {"start_bench", Kindschalter});
}
BENCHMARK(BM_Start_bis_erstes_Bild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The native window of the cross build (ROTWENDLER_WIN_BAU, else build-win)
// under Wine on the same display. Wine's server runs through all iterations,
// as it runs on a user's machine before any program starts.
void BM_Start_bis_erstes_Bild_Wine(benchmark::State& state) {
    const char* bau = std::getenv("ROTWENDLER_WIN_BAU");
    const std::string ordner = bau ? bau : ROTWENDLER_QUELLEN "/build-win";
    const std::string programm = ordner + "/bench/erstes_bild.exe";
    if (::access(programm.c_str(), R_OK) != 0) return state.SkipWithError(("fehlt: " + programm).c_str());
    if (!Anzeige_bereitstellen()) return state.SkipWithError("keine Anzeige");
    ::setenv("WINEPREFIX", (ordner + "/wine-fenster").c_str(), 1);
    ::setenv("WINEDEBUG", "-all", 1);
    ::setenv("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d", 1);
    ::setenv("ROTWENDLER_PROGRAMMPFAD", ("Z:" + ordner + "/Rotwendler/").c_str(), 1);
    // The server and the prefix's services start apart from the measured
    // children, whose output they would otherwise hold open.
    if (std::system("wineserver -p && wine cmd /c exit </dev/null >/dev/null 2>&1") != 0)
        return state.SkipWithError("Wine startet nicht");
    // A first start outside the measure sets up the prefix's processes.
    Messung vorlauf;
    Kind_messen("wine", {"wine", programm}, vorlauf);
    Messen(state, "wine", {"wine", programm});
    if (std::system("wineserver -k >/dev/null 2>&1") != 0) state.counters["wineserver_k_fehlgeschlagen"] = 1;
}
BENCHMARK(BM_Start_bis_erstes_Bild_Wine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == Kindschalter) return Kind(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
