// The stand-in's registration: a Unix socket named after its ProgID in the
// private registration folder. A lock file beside it makes sure that one
// stand-in per ProgID runs; a socket left behind by a crashed one is replaced.
// The socket goes away with the registration.
#pragma once

#include <stdexcept>
#include <string>

namespace standin::server {

class Registrierungsfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another stand-in holds the ProgID.
class Bereits_registriert : public Registrierungsfehler {
public:
    using Registrierungsfehler::Registrierungsfehler;
};

class Registrierung {
public:
    // Throws Registrierungsfehler with the reason: folder not private, ProgID
    // already registered, socket cannot be made.
    explicit Registrierung(const std::string& progid);
    ~Registrierung();
    Registrierung(const Registrierung&) = delete;
    Registrierung& operator=(const Registrierung&) = delete;

    int Socket() const { return socket_; }
    const std::string& Pfad() const { return pfad_; }

private:
    std::string pfad_;
    int sperre_ = -1;
    int socket_ = -1;
};

}  // namespace standin::server
