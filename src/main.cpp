// Entry point: the desktop window, or with --skript FILE the script front end.
#include "skript/Skript.h"

#ifdef ROTWENDLER_FENSTER
#include "ui/Programm.h"
#endif

#include <fstream>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--skript") {
        if (std::string_view(argv[2]) == "-") return Skript_ausfuehren(std::cin, std::cout, std::cerr);
        std::ifstream datei(argv[2], std::ios::binary);
        if (!datei) {
            std::cerr << "Skript \"" << argv[2] << "\" kann nicht geöffnet werden.\n";
            return 2;
        }
        return Skript_ausfuehren(datei, std::cout, std::cerr);
    }
#ifdef ROTWENDLER_FENSTER
    if (argc == 1) return ui::Fenster_starten(argc, argv);
    std::cerr << "Aufruf: rotwendler                 (das Programmfenster)\n"
                 "       rotwendler --skript DATEI   (DATEI - liest die Standardeingabe)\n";
#else
    std::cerr << "Aufruf: rotwendler --skript DATEI   (DATEI - liest die Standardeingabe)\n"
                 "Dieser Build enthält das Programmfenster nicht.\n";
#endif
    return 2;
}
