// A private temporary folder for a test, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class Testordner {
public:
    Testordner() {
        std::string vorlage = (std::filesystem::temp_directory_path() / "rotwendler-test-XXXXXX").string();
        pfad_ = ::mkdtemp(vorlage.data());
    }
    ~Testordner() {
        std::error_code fehler;
        std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all, fehler);
        std::filesystem::remove_all(pfad_, fehler);
    }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    // The folder with a final separator.
    std::string Pfad() const { return pfad_.string() + "/"; }
    std::string operator/(std::string_view name) const { return (pfad_ / name).string(); }

    // Writes the bytes exactly as given, creating folders on the way.
    std::string Schreiben(std::string_view name, std::string_view bytes) const {
        const auto datei = pfad_ / name;
        std::filesystem::create_directories(datei.parent_path());
        std::ofstream(datei, std::ios::binary) << bytes;
        return datei.string();
    }
    std::string Lesen(std::string_view name) const {
        std::ifstream datei(pfad_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(datei), {}};
    }

private:
    std::filesystem::path pfad_;
};
