// Saves the whole screen of the X display as a PNG file:
//   bildschirmfoto BILD.png
// Used by tools/bildschirmfoto.sh under Xvfb, where no screenshot program of
// the desktop is at hand.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication anwendung(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: bildschirmfoto BILD.png\n");
        return 2;
    }
    QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm || !bildschirm->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "bildschirmfoto: %s kann nicht geschrieben werden\n", argv[1]);
        return 1;
    }
    return 0;
}
