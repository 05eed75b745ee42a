// A running acad.exe for a test: started in a private folder whose "rot"
// folder (mode 0700) is the registration folder, stopped with SIGTERM.
#pragma once

#include "hilfe/Testordner.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

class Standin_Prozess {
public:
    // Starts acad.exe with `argumente` in `ordner`; with `bereit_abwarten` it
    // waits until the stand-in has said "bereit".
    Standin_Prozess(const Testordner& ordner, std::vector<std::string> argumente, bool bereit_abwarten = true)
        : ausgabe_(ordner / ("acad-" + std::to_string(++zaehler()) + ".out")) {
        const std::string rot = ordner / "rot";
        ::mkdir(rot.c_str(), 0700);
        ::setenv("ROTWENDLER_ROT", rot.c_str(), 1);
        argumente.insert(argumente.begin(), ACAD_EXE);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(ausgabe_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            if (::chdir(ordner.Pfad().c_str()) != 0) ::_exit(127);
            std::vector<char*> argv;
            for (auto& a : argumente) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        if (bereit_abwarten) Bereit_abwarten();
    }
    ~Standin_Prozess() { Beenden(); }
    Standin_Prozess(const Standin_Prozess&) = delete;
    Standin_Prozess& operator=(const Standin_Prozess&) = delete;

    pid_t Pid() const { return pid_; }

    bool Bereit_abwarten() {
        for (int i = 0; i < 200; ++i) {
            if (Ausgabe().find("bereit ") != std::string::npos) return true;
            if (Beendet()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }

    // Exit status after SIGTERM (or of a stand-in that already ended).
    int Beenden() {
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGTERM);
            warten();
        }
        return status_;
    }

    // SIGTERM, then at most `frist` for the end: the exit status, or nullopt
    // when the stand-in went on (it is killed then).
    std::optional<int> Beenden_binnen(std::chrono::milliseconds frist) {
        if (pid_ > 0 && status_ < 0) ::kill(pid_, SIGTERM);
        const auto ende = std::chrono::steady_clock::now() + frist;
        while (!Beendet()) {
            if (std::chrono::steady_clock::now() > ende) {
                ::kill(pid_, SIGKILL);
                warten();
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return status_;
    }

    // Waits for a stand-in that ends by itself; its exit status.
    int Ende_abwarten() {
        warten();
        return status_;
    }

    std::string Ausgabe() const {
        std::ifstream datei(ausgabe_, std::ios::binary);
        return {std::istreambuf_iterator<char>(datei), {}};
    }

private:
    static int& zaehler() {
        static int n = 0;
        return n;
    }
    bool Beendet() {
        if (status_ >= 0) return true;
        int roh = 0;
        if (::waitpid(pid_, &roh, WNOHANG) != pid_) return false;
        status_ = WIFEXITED(roh) ? WEXITSTATUS(roh) : 128 + WTERMSIG(roh);
        return true;
    }
    void warten() {
        if (status_ >= 0) return;
        int roh = 0;
        ::waitpid(pid_, &roh, 0);
        status_ = WIFEXITED(roh) ? WEXITSTATUS(roh) : 128 + WTERMSIG(roh);
    }

    std::string ausgabe_;
    pid_t pid_ = -1;
    int status_ = -1;
};
