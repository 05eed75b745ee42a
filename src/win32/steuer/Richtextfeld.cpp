#include "win32/steuer/Richtextfeld.h"

#include "plattform/hilfen_win32.h"
#include "plattform/richedit.h"
#include "plattform/rtf.h"
#include "plattform/rtf_roh.h"
#include "plattform/textdatei.h"
#include "win32/steuer/Ausloeser.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace win32 {

namespace {

// Bytes handed to the control piece by piece.
struct Quelle {
    std::string_view bytes;
    std::size_t gelesen = 0;
};

DWORD CALLBACK hinein(DWORD_PTR daten, LPBYTE puffer, LONG groesse, LONG* geliefert) {
    auto& quelle = *reinterpret_cast<Quelle*>(daten);
    const std::size_t anzahl = (std::min<std::size_t>)(static_cast<std::size_t>(groesse), quelle.bytes.size() - quelle.gelesen);
    std::memcpy(puffer, quelle.bytes.data() + quelle.gelesen, anzahl);
    quelle.gelesen += anzahl;
    *geliefert = static_cast<LONG>(anzahl);
    return 0;
}

DWORD CALLBACK heraus(DWORD_PTR daten, LPBYTE puffer, LONG groesse, LONG* genommen) {
    reinterpret_cast<std::string*>(daten)->append(reinterpret_cast<const char*>(puffer), static_cast<std::size_t>(groesse));
    *genommen = groesse;
    return 0;
}

void einstroemen(HWND feld, std::string_view bytes, WPARAM format) {
    Quelle quelle{bytes};
    EDITSTREAM strom{};
    strom.dwCookie = reinterpret_cast<DWORD_PTR>(&quelle);
    strom.pfnCallback = hinein;
    SendMessageW(feld, EM_STREAMIN, format, reinterpret_cast<LPARAM>(&strom));
}

std::string ausstroemen(HWND feld, WPARAM format) {
    std::string bytes;
    EDITSTREAM strom{};
    strom.dwCookie = reinterpret_cast<DWORD_PTR>(&bytes);
    strom.pfnCallback = heraus;
    SendMessageW(feld, EM_STREAMOUT, format, reinterpret_cast<LPARAM>(&strom));
    return bytes;
}

// Wine's RichEdit gives the text before the first bold or italic word the
// format that word sets ("Ein \b fetter" comes out bold from "Ein" on). A
// \plain with the first paragraph, where the format is plain anyway, changes
// nothing for any other reader and keeps that text plain in Wine's.
std::string Mit_grundformat(std::string rtf) {
    for (std::size_t stelle = rtf.find("\\pard"); stelle != std::string::npos; stelle = rtf.find("\\pard", stelle + 1)) {
        const std::size_t ende = stelle + 5;
        if ((stelle > 0 && rtf[stelle - 1] == '\\') || (ende < rtf.size() && plattform::Ist_rtf_buchstabe(rtf[ende]))) continue;
        rtf.insert(ende, "\\plain");
        break;
    }
    return rtf;
}

class Richtext {
public:
    Richtext(HWND feld, HWND eltern, plattform::TRichEdit& modell, Ausloeser& ausloeser)
        : feld_(feld), eltern_(eltern), modell_(modell), ausloeser_(ausloeser) {}

    // Shows the model's document, or its lines, from the top.
    void anzeigen() {
        if (vom_benutzer_) return;  // the user's own typing is in the control already
        zeige_ = true;
        if (modell_.PlainText) {
            std::wstring text;
            bool erste = true;
            for (const auto& zeile : modell_.Lines()) {
                if (!erste) text += L"\r\n";
                text += plattform::win32::Breit(zeile);
                erste = false;
            }
            einstroemen(feld_, {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)}, SF_TEXT | SF_UNICODE);
        } else {
            einstroemen(feld_, Mit_grundformat(plattform::Rtf_schreiben(modell_.Dokument())), SF_RTF);
        }
        SendMessageW(feld_, EM_SETSEL, 0, 0);
        SendMessageW(feld_, WM_VSCROLL, SB_TOP, 0);
        zeige_ = false;
    }

    // What the user changed goes into the model.
    void uebernehmen() {
        if (zeige_) return;
        vom_benutzer_ = true;
        ausloeser_.Ausfuehren([&] {
            if (modell_.PlainText) {
                const std::string bytes = ausstroemen(feld_, SF_TEXT | SF_UNICODE);
                const std::wstring_view text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
                modell_.Lines(plattform::Zeilen_teilen(plattform::win32::Schmal(text)));
            } else {
                modell_.Dokument(plattform::Rtf_lesen(ausstroemen(feld_, SF_RTF)));
            }
        });
        vom_benutzer_ = false;
    }

    HWND feld_;
    HWND eltern_;
    plattform::TRichEdit& modell_;
    Ausloeser& ausloeser_;
    bool zeige_ = false;        // the model is being shown; its changes are no edits
    bool vom_benutzer_ = false; // the model takes the user's edit; nothing to show again
};

// The control tells its parent of changes; the parent is not ours, so a
// subclass of it hands them on, one per rich-text box.
LRESULT CALLBACK eltern_nachricht(HWND eltern, UINT nachricht, WPARAM w, LPARAM l, UINT_PTR kennung, DWORD_PTR daten) {
    auto& richtext = *reinterpret_cast<Richtext*>(daten);
    if (nachricht == WM_COMMAND && reinterpret_cast<HWND>(l) == richtext.feld_ && HIWORD(w) == EN_CHANGE) {
        richtext.uebernehmen();
        return 0;
    }
    if (nachricht == WM_NCDESTROY) RemoveWindowSubclass(eltern, eltern_nachricht, kennung);
    return DefSubclassProc(eltern, nachricht, w, l);
}

LRESULT CALLBACK feld_nachricht(HWND feld, UINT nachricht, WPARAM w, LPARAM l, UINT_PTR kennung, DWORD_PTR daten) {
    auto* richtext = reinterpret_cast<Richtext*>(daten);
    switch (nachricht) {
    case WM_GETDLGCODE:
        // Tab leads on to the next control, as in every other box of the window.
        return DefSubclassProc(feld, nachricht, w, l) & ~static_cast<LRESULT>(DLGC_WANTTAB);
    case WM_KEYDOWN:
        if (w == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
            // Without a dialog loop around the box Tab still moves the focus.
            const HWND naechstes = GetNextDlgTabItem(GetAncestor(feld, GA_ROOT), feld, GetKeyState(VK_SHIFT) < 0);
            if (naechstes && naechstes != feld) SetFocus(naechstes);
            return 0;
        }
        break;
    case WM_CHAR:
        if (w == L'\t') return 0;  // nor does Ctrl+Tab type one: it belongs to the page control
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(feld, feld_nachricht, kennung);
        RemoveWindowSubclass(richtext->eltern_, eltern_nachricht, reinterpret_cast<UINT_PTR>(feld));
        richtext->modell_.OnGeaendert = nullptr;
        delete richtext;
        break;
    default: break;
    }
    return DefSubclassProc(feld, nachricht, w, l);
}

}  // namespace

HWND Richtextfeld_erzeugen(HWND eltern, plattform::TRichEdit& modell, const Fensterplan::Rechteck& ort, bool nur_lesen,
                           Ausloeser& ausloeser) {
    static const HMODULE bibliothek = LoadLibraryW(L"Msftedit.dll");
    (void)bibliothek;
    // Code keeps its lines; notes and help texts wrap.
    const bool ohne_umbruch = modell.PlainText && !nur_lesen;
    DWORD stil = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_DISABLENOSCROLL |
                 ES_WANTRETURN | ES_SAVESEL;
    if (nur_lesen) stil |= ES_READONLY;
    if (ohne_umbruch) stil |= WS_HSCROLL | ES_AUTOHSCROLL;
    const std::wstring name = plattform::win32::Breit(modell.Name());
    const HWND feld = CreateWindowExW(WS_EX_CLIENTEDGE, MSFTEDIT_CLASS, L"", stil, ort.x, ort.y, ort.breite, ort.hoehe, eltern,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!feld) return nullptr;
    if (modell.PlainText) SendMessageW(feld, EM_SETTEXTMODE, TM_PLAINTEXT | TM_MULTILEVELUNDO | TM_MULTICODEPAGE, 0);
    if (ohne_umbruch) SendMessageW(feld, EM_SETTARGETDEVICE, 0, 1);
    SendMessageW(feld, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);

    auto* richtext = new Richtext(feld, eltern, modell, ausloeser);
    SetWindowSubclass(feld, feld_nachricht, 0, reinterpret_cast<DWORD_PTR>(richtext));
    SetWindowSubclass(eltern, eltern_nachricht, reinterpret_cast<UINT_PTR>(feld), reinterpret_cast<DWORD_PTR>(richtext));
    richtext->anzeigen();
    modell.OnGeaendert = [richtext] { richtext->anzeigen(); };
    SendMessageW(feld, EM_SETEVENTMASK, 0, ENM_CHANGE);
    return feld;
}

}  // namespace win32
