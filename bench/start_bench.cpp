// Start-up of the desktop window on the sample installation: the time from
// process start to the first painted main window, and the memory the process
// holds then. Each iteration starts this program anew as a child process,
// offscreen, which builds the window as rotwendler does and reports at its
// first paint.
#include "ui/Programm.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <string>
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

void BM_Start_bis_erstes_Bild(benchmark::State& state) {
    ::setenv("ROTWENDLER_PROGRAMMPFAD", ROTWENDLER_INSTALLATION "/", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    double rss = 0, hwm = 0, meldungen = 0;
    for (auto _ : state) {
        int rohr[2];
        if (::pipe(rohr) != 0) return state.SkipWithError("pipe");
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
        char name[] = "start_bench";
        std::string schalter = Kindschalter;
        char* argumente[] = {name, schalter.data(), nullptr};
        const auto anfang = std::chrono::steady_clock::now();
        pid_t kind = 0;
        const int fehler = posix_spawn(&kind, "/proc/self/exe", &aktionen, nullptr, argumente, environ);
        posix_spawn_file_actions_destroy(&aktionen);
        ::close(rohr[1]);
        std::string antwort;
        char puffer[256];
        for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;) antwort.append(puffer, static_cast<std::size_t>(n));
        const auto ende = std::chrono::steady_clock::now();
        ::close(rohr[0]);
        int status = 0;
        if (fehler == 0) ::waitpid(kind, &status, 0);
        long r = 0, h = 0;
        int m = 0;
        if (fehler != 0 || status != 0 || std::sscanf(antwort.c_str(), "%ld %ld %d", &r, &h, &m) != 3)
            return state.SkipWithError("Das Kind meldete kein erstes Bild");
        state.SetIterationTime(std::chrono::duration<double>(ende - anfang).count());
        rss += static_cast<double>(r);
        hwm = std::max(hwm, static_cast<double>(h));
        meldungen = m;
    }
    state.counters["RSS_MiB"] = benchmark::Counter(rss / 1024.0 / static_cast<double>(state.iterations()));
    state.counters["Spitze_MiB"] = benchmark::Counter(hwm / 1024.0);
    state.counters["Meldungen"] = benchmark::Counter(meldungen);
}
BENCHMARK(BM_Start_bis_erstes_Bild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == Kindschalter) return Kind(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
