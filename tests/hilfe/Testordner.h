// A private temporary folder for a test, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

class Testordner {
public:
    Testordner() {
#ifdef _WIN32
        // No mkdtemp: the first name that create_directory makes anew is ours.
        for (unsigned n = std::random_device{}();; ++n)
            if (std::filesystem::create_directory(pfad_ = std::filesystem::temp_directory_path() / ("rotwendler-test-" + std::to_string(n))))
                break;
#else
        std::string vorlage = (std::filesystem::temp_directory_path() / "rotwendler-test-XXXXXX").string();
        pfad_ = ::mkdtemp(vorlage.data());
#endif
    }
    ~Testordner() {
        std::error_code fehler;
        std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all, fehler);
        std::filesystem::remove_all(pfad_, fehler);
    }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    // The folder with a final separator; paths in the platform's form.
    std::string Pfad() const { return utf8(pfad_) + static_cast<char>(std::filesystem::path::preferred_separator); }
    std::string operator/(std::string_view name) const { return utf8(pfad_ / pfad(name)); }

    // Writes the bytes exactly as given, creating folders on the way.
    std::string Schreiben(std::string_view name, std::string_view bytes) const {
        const auto datei = pfad_ / pfad(name);
        std::filesystem::create_directories(datei.parent_path());
        std::ofstream(datei, std::ios::binary) << bytes;
        return utf8(datei);
    }
    std::string Lesen(std::string_view name) const {
        std::ifstream datei(pfad_ / pfad(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(datei), {}};
    }

private:
    // Names are UTF-8, which std::filesystem must be told on Windows.
    static std::filesystem::path pfad(std::string_view utf8) {
        return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).make_preferred();
    }
    static std::string utf8(const std::filesystem::path& p) {
        const std::u8string text = p.u8string();
        return {text.begin(), text.end()};
    }

    std::filesystem::path pfad_;
};
