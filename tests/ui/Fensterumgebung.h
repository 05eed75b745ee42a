// The desktop program on a small test installation, offscreen, with a helper
// that answers the modal boxes and dialogs it shows.
#pragma once

#include "hilfe/Testinstallation.h"
#include "ui/Programm.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Answers every modal window as soon as it shows: message boxes are recorded
// and confirmed, other dialogs get the next queued answer (or are cancelled
// and recorded as unexpected).
class Dialogbeantworter : public QObject {
public:
    using Antwort = std::function<void(QDialog&)>;

    Dialogbeantworter() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { pruefen(); });
        timer_.start();
    }

    // "Meldung TITEL [SYMBOL]: TEXT" for each box, "Dialog NAME" for each dialog.
    std::vector<std::string> Ereignisse;
    std::deque<Antwort> Antworten;
    // How long a message box stays open before it is answered.
    int Meldung_offen_ms = 0;

private:
    void pruefen() {
        auto* fenster = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!fenster || fenster->property("beantwortet").toBool()) return;
        // Help windows are shown again and again: each showing is answered once.
        fenster->setProperty("beantwortet", true);
        connect(fenster, &QDialog::finished, fenster, [fenster] { fenster->setProperty("beantwortet", false); },
                Qt::SingleShotConnection);
        if (auto* box = qobject_cast<QMessageBox*>(fenster)) {
            static const char* const symbole[] = {"", " Information", " Warnung", " Fehler", " Frage"};
            Ereignisse.push_back("Meldung " + box->windowTitle().toStdString() + symbole[box->icon()] + ": " +
                                 box->text().toStdString());
            // Answered outside this timer's event, so that a window shown by the
            // answer is answered too.
            QTimer::singleShot(Meldung_offen_ms, box, [box] { box->accept(); });
            return;
        }
        Ereignisse.push_back("Dialog " + fenster->objectName().toStdString());
        if (Antworten.empty()) {
            Ereignisse.push_back("unerwartet");
            QTimer::singleShot(0, fenster, [fenster] { fenster->reject(); });
            return;
        }
        Antwort antwort = std::move(Antworten.front());
        Antworten.pop_front();
        QTimer::singleShot(0, fenster, [fenster, antwort] { antwort(*fenster); });
    }

    QTimer timer_;
};

inline void Qt_starten() {
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// The test installation; the start-up check's timer is switched off unless a
// test wants it.
class Fensterumgebung : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Qt_starten(); }

    Fensterumgebung() { ::setenv("ROTWENDLER_SYSTEMORDNER", systemordner.Pfad().c_str(), 1); }
    ~Fensterumgebung() override {
        programm.reset();
        ::unsetenv("ROTWENDLER_SYSTEMORDNER");
    }

    ui::Programm& Starten(bool mit_timer = false) {
        programm = std::make_unique<ui::Programm>();
        programm->Starten();
        if (!mit_timer) programm->Form().Timer1.Enabled(false);
        return *programm;
    }
    TMainform& Form() { return programm->Form(); }
    template <class T>
    T* Widget(const char* name) {
        return programm->Fenster().findChild<T*>(QString::fromLatin1(name));
    }

    Testinstallation installation;
    Testordner systemordner;
    Dialogbeantworter beantworter;
    std::unique_ptr<ui::Programm> programm;
};
