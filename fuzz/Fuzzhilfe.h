// What the fuzz targets share: the input as bytes, a scratch folder of the
// process for targets that go through files, and invariant checks that stop
// the run so that libFuzzer keeps the input as a finding.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view Bytes(const std::uint8_t* daten, std::size_t groesse) {
    return {reinterpret_cast<const char*>(daten), groesse};
}

inline void Sicherstellen(bool gilt, const char* was) {
    if (gilt) return;
    std::fprintf(stderr, "Invariante verletzt: %s\n", was);
    std::abort();
}

// Made on first use and removed when the run ends normally.
inline const std::string& Arbeitsordner() {
    struct Ordner {
        std::string pfad;
        Ordner() {
            std::string vorlage = (std::filesystem::temp_directory_path() / "rotwendler-fuzz-XXXXXX").string();
            Sicherstellen(::mkdtemp(vorlage.data()) != nullptr, "Arbeitsordner anlegen");
            pfad = vorlage;
        }
        ~Ordner() {
            std::error_code fehler;
            std::filesystem::remove_all(pfad, fehler);
        }
    };
    static const Ordner ordner;
    return ordner.pfad;
}

}  // namespace fuzz
