// INSERT of a block file whose entities lie on as many layers of distinct
// names: each entity's layer is looked up in the drawing, and added to it.
// A block file of 1 MB holds some 15000 such lines.
#include "hilfe/Testordner.h"

#include "zeichnung/Befehlszeile.h"

#include <benchmark/benchmark.h>

#include <ostream>

namespace {

using namespace standin::zeichnung;

std::string blockdatei(int layer) {
    std::string dxf = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (int i = 0; i < layer; ++i)
        dxf += "  0\r\nLINE\r\n  8\r\nLeitung-" + std::to_string(i) + "\r\n 10\r\n0\r\n 20\r\n0\r\n 11\r\n1\r\n 21\r\n1\r\n";
    return dxf + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

void Einfuegen_vieler_Layer(benchmark::State& state) {
    Testordner ordner;
    const std::string inhalt = blockdatei(static_cast<int>(state.range(0)));
    const std::string datei = ordner.Schreiben("Viele.dxf", inhalt);
    for (auto _ : state) {
        std::ostream aus(nullptr);
        Zeichnung zeichnung;
        Befehlszeile zeile(zeichnung, aus, {Punkt{}});
        for (const Eingabe& eingabe : {Eingabe("_INSERT"), Eingabe(datei), Eingabe(Punkt{}), Eingabe(""), Eingabe(""), Eingabe("")})
            zeile.Eingeben(eingabe);
        benchmark::DoNotOptimize(zeichnung.Layers().size());
    }
    state.counters["Dateigroesse"] = static_cast<double>(inhalt.size());
}
BENCHMARK(Einfuegen_vieler_Layer)->Arg(1000)->Arg(4000)->Arg(15000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
