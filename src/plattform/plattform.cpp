#include "plattform/plattform.h"

#include <exception>
#include <new>

namespace plattform {

void Handler_ausfuehren(Plattform& plattform, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::bad_alloc&) {
        plattform.Fehlerbericht("Zu wenig Arbeitsspeicher");
    } catch (const std::exception& fehler) {
        plattform.Fehlerbericht(fehler.what());
    }
}

}  // namespace plattform
