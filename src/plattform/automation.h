// The automation client: late-bound objects, found by ProgID among the running
// objects, whose properties and methods are called by name. On Windows this is
// COM; elsewhere the calls go to a stand-in over its socket. Every failure is an
// EOleError carrying the text that the object or the system reported.
#pragma once

#include <memory>
#include <string>
#include <variant>

namespace plattform {

class Automationsobjekt;

// What a property or method hands back, and what it is given.
using Automationswert = std::variant<std::monostate, std::string, bool, Automationsobjekt>;

// One implementation per platform stands behind an object.
class Automationskern {
public:
    virtual ~Automationskern() = default;
    virtual Automationswert Lesen(const std::string& name) = 0;
    virtual void Setzen(const std::string& name, const Automationswert& wert) = 0;
    virtual Automationswert Aufrufen(const std::string& name, const Automationswert& argument) = 0;
};

// A reference to a running object; empty until assigned. Copies share the object.
class Automationsobjekt {
public:
    Automationsobjekt() = default;
    explicit Automationsobjekt(std::shared_ptr<Automationskern> kern) : kern_(std::move(kern)) {}

    bool Leer() const { return !kern_; }
    // Throw EOleError; calling an empty reference does too.
    Automationswert Lesen(const std::string& name) const;
    Automationsobjekt Objekt_lesen(const std::string& name) const;
    void Setzen(const std::string& name, const Automationswert& wert) const;
    Automationswert Aufrufen(const std::string& name, const Automationswert& argument) const;
    // Drops the reference.
    void Freigeben() { kern_.reset(); }

    bool operator==(const Automationsobjekt& andere) const { return kern_ == andere.kern_; }

private:
    Automationskern& kern() const;
    std::shared_ptr<Automationskern> kern_;
};

// The running object registered under the ProgID; throws EOleError when the
// ProgID names no class (Ungueltige_Klasse) or no object of it runs
// (Nicht_verfuegbar).
Automationsobjekt Aktives_Objekt_holen(const std::string& progid);

// The texts COM gives for the two failures of finding a running object.
inline constexpr const char* Ungueltige_Klasse = "Ungültige Klassenzeichenfolge";
inline constexpr const char* Nicht_verfuegbar = "Vorgang nicht verfügbar";

}  // namespace plattform
