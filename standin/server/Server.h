// The socket server: one thread, poll() over the registration socket, the
// connected clients and a stop pipe. Requests are answered one at a time, in
// the order they arrive, each only when it has been carried out. Connections
// from processes of other users are closed unanswered.
#pragma once

#include "server/Anwendung.h"

#include <ostream>

namespace standin::server {

// Serves until `stopp` (a pipe's read end) becomes readable.
void Bedienen(int lauscher, int stopp, Anwendung& anwendung, std::ostream& meldungen);

}  // namespace standin::server
