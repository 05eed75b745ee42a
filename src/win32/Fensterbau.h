// A native window built from its plan: every control of the plan as a native
// control bound to its model both ways, pages that scroll below their design
// size and let their controls grow above it.
#pragma once

#include "app/Fensterplan.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plattform {
class TComponent;
class TForm;
class TPageControl;
}  // namespace plattform

namespace win32 {

class Win32plattform;
struct Bindung;
struct Flaeche;
struct Reiter;

class Fensterbau {
public:
    // A hidden top-level window; `besitzer` owns a help window.
    Fensterbau(const Fensterplan::Fenster& plan, Win32plattform& plattform, HWND besitzer);
    ~Fensterbau();
    Fensterbau(const Fensterbau&) = delete;
    Fensterbau& operator=(const Fensterbau&) = delete;

    HWND Fenster() const { return fenster_; }
    plattform::TForm& Form() const { return *form_; }
    // The native control of a model (a tab sheet's: its page); null when the
    // window shows none.
    HWND Steuerelement(const plattform::TComponent& modell) const;
    // Runs with the id of each WM_TIMER of the window.
    std::function<void(UINT_PTR)> Bei_timer;

    // Shows the page of that index as the user's choice does: the model
    // follows and <Name>Change runs.
    void Seite_waehlen(Reiter& reiter, int index);

    // Steps the page control that holds the focus (else the window's first)
    // as Ctrl+Tab does; false when the window has none.
    bool Seite_weiter(bool zurueck);

    // The window of ours that holds `fenster`, if any.
    static Fensterbau* Von(HWND fenster);

    // Escape: closes a help window, as it closes a dialog; the main window stays.
    void Abbrechen();

    // For the window procedures.
    LRESULT Nachricht(UINT nachricht, WPARAM w, LPARAM l);
    Win32plattform& Plattform() const { return plattform_; }
    HBRUSH Pinsel() const { return pinsel_; }
    Fensterplan::Farbe Hintergrund() const { return hintergrund_; }
    const std::map<HWND, std::unique_ptr<Bindung>>& Bindungen() const { return bindungen_; }

private:
    friend struct Fensterbau_intern;
    void Elemente_bauen(Flaeche& flaeche, const std::vector<Fensterplan::Steuerelement>& elemente);
    HWND Element_bauen(Flaeche& flaeche, const Fensterplan::Steuerelement& element);
    Flaeche& Flaeche_anlegen(HWND eltern);
    Bindung& Binden(HWND fenster, const Fensterplan::Steuerelement& element);
    void Hinweis(HWND fenster, const std::string& text);
    void Abbauen();
    void Festhalten(Flaeche& flaeche, int breite, int hoehe);
    void Reiter_anordnen(Reiter& reiter);

    Win32plattform& plattform_;
    plattform::TForm* form_;
    Fensterplan::Farbe hintergrund_;
    bool hauptfenster_;
    bool abbau_ = false;
    HWND fenster_ = nullptr;
    HWND fokus_ = nullptr;  // the focus while the window is inactive
    HWND hinweise_ = nullptr;  // the tooltip control
    int naechste_id_ = 100;
    Flaeche* wurzel_ = nullptr;
    std::vector<std::unique_ptr<Flaeche>> flaechen_;
    std::vector<std::unique_ptr<Reiter>> reiter_;
    std::map<HWND, std::unique_ptr<Bindung>> bindungen_;
    std::map<const plattform::TComponent*, HWND> steuerelemente_;
    std::vector<plattform::TComponent*> gebunden_;
    HBRUSH pinsel_ = nullptr;
};

// One message of the loop: Ctrl+Tab steps the pages, Space and Return press a
// focused picture or board button, Tab moves the focus through the controls.
void Nachricht_verarbeiten(MSG& nachricht);

}  // namespace win32
