#include "plattform/plattform.h"

#include "plattform/komponente.h"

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

void Aktivierung::Ausfuehren(Plattform& plattform, TForm& fenster) {
    const auto* handler = fenster.Handler_finden("FormActivate");
    if (laeuft_ || !handler) return;
    laeuft_ = true;
    Handler_ausfuehren(plattform, *handler);
    laeuft_ = false;
}

}  // namespace plattform
