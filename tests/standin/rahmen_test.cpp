// Frames of the automation wire as the stand-in receives them: a frame is
// read whole however its bytes arrive, and a frame cut short or longer than
// allowed reads as nothing.
#include "plattform/automation_protokoll.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

namespace protokoll = plattform::automation;

std::string kopf(std::size_t laenge) {
    return {static_cast<char>(laenge >> 24), static_cast<char>(laenge >> 16), static_cast<char>(laenge >> 8), static_cast<char>(laenge)};
}

// The frames read from a socket that carries `bytes` and then ends.
std::vector<std::optional<std::string>> empfangen(const std::string& bytes, int rahmen) {
    int enden[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, enden), 0);
    std::thread sender([&] {
        for (std::size_t pos = 0; pos < bytes.size();) {
            const ssize_t n = ::send(enden[1], bytes.data() + pos, bytes.size() - pos, MSG_NOSIGNAL);
            if (n <= 0) break;
            pos += static_cast<std::size_t>(n);
        }
        ::shutdown(enden[1], SHUT_WR);
    });
    std::vector<std::optional<std::string>> gelesen;
    for (int i = 0; i < rahmen; ++i) gelesen.push_back(protokoll::Rahmen_empfangen(enden[0]));
    sender.join();
    ::close(enden[0]);
    ::close(enden[1]);
    return gelesen;
}

TEST(Rahmen, ZweiRahmenNacheinander) {
    EXPECT_EQ(empfangen(kopf(3) + "GET" + kopf(0), 3), (std::vector<std::optional<std::string>>{"GET", "", std::nullopt}));
}

TEST(Rahmen, GrosserRahmenKommtGanz) {
    std::string inhalt(3u << 20, 'x');
    inhalt.back() = 'y';
    EXPECT_EQ(empfangen(kopf(inhalt.size()) + inhalt, 1).front(), inhalt);
}

TEST(Rahmen, AbgebrochenerRahmenIstNichts) {
    struct Fall {
        const char* name;
        std::string bytes;
    };
    const Fall faelle[] = {
        {"halber_Kopf", std::string("\0\0", 2)},
        {"Laenge_ohne_Inhalt", kopf(protokoll::Hoechste_Rahmenlaenge)},
        {"Inhalt_zu_kurz", kopf(10) + "kurz"},
        {"ueber_der_Grenze", kopf(protokoll::Hoechste_Rahmenlaenge + 1) + "x"},
    };
    for (const auto& fall : faelle) EXPECT_EQ(empfangen(fall.bytes, 1).front(), std::nullopt) << fall.name;
}

}  // namespace
