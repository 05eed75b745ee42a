// The Win32 window's own controls, driven by window messages as a user drives
// them: the string grid and the rich-text box, each on a small form of the
// test's own, checked through their models.
#include "hilfe/Testplattform.h"
#include "plattform/richedit.h"
#include "plattform/rtf.h"
#include "plattform/stringgrid.h"
#include "win32/steuer/Ausloeser.h"
#include "win32/steuer/Gitter.h"
#include "win32/steuer/Richtextfeld.h"

#include <gtest/gtest.h>
#include <richedit.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class Testform : public plattform::TForm {
public:
    explicit Testform(plattform::Plattform& p) : TForm(p, "Testform", "Test") {
        Handler_eintragen("SG_MitDoppelklickDblClick", [this] { ++doppelklicks; });
    }
    plattform::TStringGrid SG_Tabelle{*this, "SG_Tabelle", 3, 6, 60};
    plattform::TStringGrid SG_MitDoppelklick{*this, "SG_MitDoppelklick", 2, 3, 60};
    plattform::TRichEdit RE_Notiz{*this, "RE_Notiz"};
    plattform::TRichEdit RE_Code{*this, "RE_Code", true};
    int doppelklicks = 0;
};

// Runs handlers and steps at once, and keeps what they threw.
class Testausloeser : public win32::Ausloeser {
public:
    void Ausloesen(plattform::TForm& form, const std::string& handler) override {
        if (const auto* h = form.Handler_finden(handler)) Ausfuehren(*h);
    }
    void Ausfuehren(const std::function<void()>& schritt) override {
        try {
            schritt();
        } catch (const std::exception& fehler) {
            Fehler.push_back(fehler.what());
        }
    }
    std::vector<std::string> Fehler;
};

LRESULT CALLBACK Fenster_nachricht(HWND fenster, UINT nachricht, WPARAM w, LPARAM l) {
    return DefWindowProcW(fenster, nachricht, w, l);
}

void Pumpen() {
    MSG nachricht;
    while (PeekMessageW(&nachricht, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&nachricht);
        DispatchMessageW(&nachricht);
    }
}

// Pumps until the condition holds, for at most a few seconds.
bool Warten_bis(const std::function<bool()>& bedingung) {
    for (int runde = 0; runde < 300; ++runde) {
        Pumpen();
        if (bedingung()) return true;
        Sleep(10);
    }
    return false;
}

// Paragraphs end in CR alone, whichever way the control gives them.
std::wstring Fenstertext(HWND fenster) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(fenster)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(fenster, text.data(), static_cast<int>(text.size()))));
    for (std::size_t stelle; (stelle = text.find(L"\r\n")) != std::wstring::npos;) text.erase(stelle + 1, 1);
    return text;
}

class Steuer : public ::testing::Test {
protected:
    // One window for all cases of the program: Wine takes a while to show and
    // to take down a top-level window. Each case takes down its own controls.
    void SetUp() override {
        static const HWND fenster_des_programms = [] {
            WNDCLASSEXW klasse{};
            klasse.cbSize = sizeof klasse;
            klasse.lpfnWndProc = Fenster_nachricht;
            klasse.hInstance = GetModuleHandleW(nullptr);
            klasse.lpszClassName = L"SteuerTestfenster";
            RegisterClassExW(&klasse);
            const HWND h = CreateWindowExW(WS_EX_CONTROLPARENT, L"SteuerTestfenster", L"Test", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600,
                                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
            ShowWindow(h, SW_SHOW);
            return h;
        }();
        fenster = fenster_des_programms;
        ASSERT_NE(fenster, nullptr);
        Pumpen();
    }
    void TearDown() override {
        while (const HWND kind = GetWindow(fenster, GW_CHILD)) DestroyWindow(kind);
        Pumpen();
        EXPECT_TRUE(ausloeser.Fehler.empty()) << ausloeser.Fehler.front();
    }

    HWND Gitter(plattform::TStringGrid& modell) {
        const HWND gitter = win32::Gitter_erzeugen(fenster, modell, {10, 10, 400, 200}, ausloeser);
        EXPECT_NE(gitter, nullptr);
        SetFocus(gitter);
        Pumpen();
        return gitter;
    }
    // The middle of a cell as the user sees it: row 0 the header, the body
    // scrolled by as many rows and pixels as its scroll bars say.
    POINT Mitte(HWND gitter, const plattform::TStringGrid& modell, int spalte, int zeile) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_POS;
        GetScrollInfo(gitter, SB_HORZ, &info);
        int x = -info.nPos;
        for (int s = 0; s < spalte; ++s) x += modell.ColWidths(s);
        GetScrollInfo(gitter, SB_VERT, &info);
        const int sichtbar = zeile == 0 ? 0 : zeile - info.nPos;
        return {x + modell.ColWidths(spalte) / 2, sichtbar * modell.DefaultRowHeight + modell.DefaultRowHeight / 2};
    }
    void Klicken(HWND gitter, POINT p) {
        SendMessageW(gitter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        SendMessageW(gitter, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        Pumpen();
    }
    // Keys go where the focus is, as the keyboard sends them.
    void Taste(WPARAM taste) {
        SendMessageW(GetFocus(), WM_KEYDOWN, taste, 1);
        Pumpen();
    }
    void Tippen(const std::wstring& text) {
        for (const wchar_t zeichen : text) SendMessageW(GetFocus(), WM_CHAR, zeichen, 1);
        Pumpen();
    }
    static HWND Editor(HWND gitter) { return FindWindowExW(gitter, nullptr, L"Edit", nullptr); }
    static bool Bearbeitet(HWND gitter) {
        const HWND editor = Editor(gitter);
        return editor && IsWindowVisible(editor);
    }

    Testplattform plattform;
    Testform form{plattform};
    Testausloeser ausloeser;
    HWND fenster = nullptr;
};

// ---- string grid ----

struct Klickfall {
    int spalte, zeile;
};

// Columns of different widths, so that a hit test on the default width fails.
TEST_F(Steuer, KlickWaehltGenauDieGeklickteZelle) {
    auto& modell = form.SG_Tabelle;
    modell.ColWidths(0, 40);
    modell.ColWidths(1, 110);
    modell.ColWidths(2, 70);
    const HWND gitter = Gitter(modell);
    for (const Klickfall fall : {Klickfall{0, 1}, Klickfall{1, 3}, Klickfall{2, 5}, Klickfall{1, 2}, Klickfall{2, 1}}) {
        Klicken(gitter, Mitte(gitter, modell, fall.spalte, fall.zeile));
        EXPECT_EQ(modell.Col(), fall.spalte) << fall.spalte << "," << fall.zeile;
        EXPECT_EQ(modell.Row(), fall.zeile) << fall.spalte << "," << fall.zeile;
    }
    EXPECT_FALSE(Bearbeitet(gitter));
}

// A large table scrolls; a click lands on the row shown under the mouse.
TEST_F(Steuer, KlickNachDemRollenTrifftDieSichtbareZeile) {
    auto& modell = form.SG_Tabelle;
    modell.RowCount(200000);
    const HWND gitter = Gitter(modell);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE;
    GetScrollInfo(gitter, SB_VERT, &info);
    EXPECT_EQ(info.nMax, 200000 - 2);  // body rows without the header, counted from 0

    modell.Row(150000);  // the program's current cell is brought into view
    Pumpen();
    info.fMask = SIF_POS | SIF_PAGE;
    GetScrollInfo(gitter, SB_VERT, &info);
    EXPECT_GT(info.nPos, 140000);
    const int oben = 1 + info.nPos;
    EXPECT_LE(oben, 150000);
    EXPECT_GT(oben + static_cast<int>(info.nPage), 150000);

    Klicken(gitter, Mitte(gitter, modell, 1, oben + 2));
    EXPECT_EQ(modell.Row(), oben + 2);
    EXPECT_EQ(modell.Col(), 1);
    Taste(VK_NEXT);
    EXPECT_EQ(modell.Row(), oben + 2 + static_cast<int>(info.nPage));
}

// Columns wider than the grid scroll sideways; a click hits the column shown.
TEST_F(Steuer, KlickNachDemSeitlichenRollen) {
    auto& modell = form.SG_Tabelle;
    modell.ColCount(8);
    for (int spalte = 0; spalte < 8; ++spalte) modell.ColWidths(spalte, 100 + 10 * spalte);
    const HWND gitter = Gitter(modell);
    Taste(VK_END);
    EXPECT_EQ(modell.Col(), 7);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    GetScrollInfo(gitter, SB_HORZ, &info);
    EXPECT_GT(info.nPos, 0);
    Klicken(gitter, Mitte(gitter, modell, 6, 2));
    EXPECT_EQ(modell.Col(), 6);
    EXPECT_EQ(modell.Row(), 2);
    Tippen(L"x");
    Taste(VK_RETURN);
    EXPECT_EQ(modell.Cells(6, 2), "x");
}

// A click on the cell that is already current edits it, once no double click
// follows; what is typed goes into exactly that cell.
TEST_F(Steuer, KlickAufDieAktuelleZelleBearbeitetSie) {
    auto& modell = form.SG_Tabelle;
    modell.Cells(2, 4, "alt");
    const HWND gitter = Gitter(modell);
    const POINT p = Mitte(gitter, modell, 2, 4);
    Klicken(gitter, p);
    EXPECT_FALSE(Bearbeitet(gitter));
    Klicken(gitter, p);
    ASSERT_TRUE(Warten_bis([&] { return Bearbeitet(gitter); }));
    EXPECT_EQ(GetFocus(), Editor(gitter));
    EXPECT_EQ(Fenstertext(Editor(gitter)), L"alt");
    Tippen(L"27");  // replaces the selected text
    Taste(VK_RETURN);
    EXPECT_FALSE(Bearbeitet(gitter));
    EXPECT_EQ(modell.Cells(2, 4), "27");
    EXPECT_EQ(modell.Cells(2, 3), "");
    EXPECT_EQ(modell.Cells(2, 5), "");
    EXPECT_EQ(GetFocus(), gitter);
}

// A printable key starts editing the current cell with that key; Escape
// leaves the cell as it was; F2 edits what is there.
TEST_F(Steuer, TasteBeginntDasBearbeitenEscapeVerwirft) {
    auto& modell = form.SG_Tabelle;
    modell.Col(1);
    modell.Row(2);
    const HWND gitter = Gitter(modell);
    Tippen(L"Größe 12");
    ASSERT_TRUE(Bearbeitet(gitter));
    Taste(VK_RETURN);
    EXPECT_EQ(modell.Cells(1, 2), "Größe 12");

    Tippen(L"x");
    Taste(VK_ESCAPE);
    EXPECT_FALSE(Bearbeitet(gitter));
    EXPECT_EQ(modell.Cells(1, 2), "Größe 12");
    EXPECT_EQ(GetFocus(), gitter);

    modell.Cells(1, 2, "vom Programm");
    Taste(VK_F2);
    ASSERT_TRUE(Bearbeitet(gitter));
    EXPECT_EQ(Fenstertext(Editor(gitter)), L"vom Programm");
    Taste(VK_END);  // moves the caret inside the editor, not the current cell
    Tippen(L"!");
    Taste(VK_RETURN);
    EXPECT_EQ(modell.Cells(1, 2), "vom Programm!");
}

// Clicking another cell keeps what was typed in the edited one.
TEST_F(Steuer, KlickWoandersUebernimmtDieEingabe) {
    auto& modell = form.SG_Tabelle;
    const HWND gitter = Gitter(modell);
    Tippen(L"a");
    ASSERT_TRUE(Bearbeitet(gitter));
    Klicken(gitter, Mitte(gitter, modell, 2, 3));
    EXPECT_FALSE(Bearbeitet(gitter));
    EXPECT_EQ(modell.Cells(0, 1), "a");
    EXPECT_EQ(modell.Col(), 2);
    EXPECT_EQ(modell.Row(), 3);
}

// Tab in the editor keeps the text and edits the next cell, wrapping to the next row.
TEST_F(Steuer, TabImEditorGehtZurNaechstenZelle) {
    auto& modell = form.SG_Tabelle;
    modell.Col(2);
    modell.Row(1);
    const HWND gitter = Gitter(modell);
    Tippen(L"a");
    Taste(VK_TAB);
    EXPECT_EQ(modell.Cells(2, 1), "a");
    EXPECT_EQ(modell.Col(), 0);
    EXPECT_EQ(modell.Row(), 2);
    EXPECT_TRUE(Bearbeitet(gitter));
    Tippen(L"b");
    Taste(VK_RETURN);
    EXPECT_EQ(modell.Cells(0, 2), "b");
}

struct Tastenfall {
    const char* name;
    WPARAM taste;
    int spalte, zeile;  // the current cell afterwards, starting at (1, 3)
};

TEST_F(Steuer, PfeiltastenBewegenDieAktuelleZelle) {
    auto& modell = form.SG_Tabelle;
    modell.FixedCols(1);
    const HWND gitter = Gitter(modell);
    const Tastenfall faelle[] = {
        {"links bis zur festen Spalte", VK_LEFT, 1, 3}, {"rechts", VK_RIGHT, 2, 3}, {"hoch", VK_UP, 1, 2},
        {"runter", VK_DOWN, 1, 4},                       {"Pos1", VK_HOME, 1, 3},    {"Ende", VK_END, 2, 3},
        {"Bild runter bis zur letzten", VK_NEXT, 1, 5},  {"Bild hoch bis unter den Kopf", VK_PRIOR, 1, 1},
    };
    for (const auto& fall : faelle) {
        ausloeser.Ausfuehren([&] {
            modell.Col(1);
            modell.Row(3);
        });
        Taste(fall.taste);
        EXPECT_EQ(modell.Col(), fall.spalte) << fall.name;
        EXPECT_EQ(modell.Row(), fall.zeile) << fall.name;
    }
    EXPECT_FALSE(Bearbeitet(gitter));
}

// Tab and Shift+Tab lead out of the grid to the neighbouring controls.
TEST_F(Steuer, TabVerlaesstDasGitter) {
    const HWND gitter = Gitter(form.SG_Tabelle);
    const HWND knopf = CreateWindowExW(0, L"BUTTON", L"Weiter", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 420, 10, 80, 24, fenster,
                                       nullptr, GetModuleHandleW(nullptr), nullptr);
    SetFocus(gitter);
    Taste(VK_TAB);
    EXPECT_EQ(GetFocus(), knopf);
    EXPECT_EQ(form.SG_Tabelle.Col(), 0);
    EXPECT_EQ(form.SG_Tabelle.Row(), 1);
}

// Fixed cells are neither chosen nor edited; the header row is red.
TEST_F(Steuer, FesteZellenUndRoteKopfzeile) {
    auto& modell = form.SG_Tabelle;
    modell.FixedCols(1);
    const HWND gitter = Gitter(modell);
    Klicken(gitter, Mitte(gitter, modell, 0, 3));
    Klicken(gitter, Mitte(gitter, modell, 0, 0));
    EXPECT_EQ(modell.Col(), 1);
    EXPECT_EQ(modell.Row(), 1);
    // The header of a column chooses it in the top row in view.
    Klicken(gitter, Mitte(gitter, modell, 2, 0));
    EXPECT_EQ(modell.Col(), 2);
    EXPECT_EQ(modell.Row(), 1);
    EXPECT_FALSE(Bearbeitet(gitter));
    Klicken(gitter, Mitte(gitter, modell, 1, 1));

    const HDC bildschirm = GetDC(gitter);
    const HDC dc = CreateCompatibleDC(bildschirm);
    const HBITMAP bild = CreateCompatibleBitmap(bildschirm, 400, 200);
    SelectObject(dc, bild);
    SendMessageW(gitter, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    // Away from any text: the bottom right corner of a cell.
    const auto pixel = [&](int spalte, int zeile) {
        const POINT p = Mitte(gitter, modell, spalte, zeile);
        return GetPixel(dc, p.x + modell.ColWidths(spalte) / 2 - 4, p.y + modell.DefaultRowHeight / 2 - 4);
    };
    EXPECT_EQ(pixel(1, 0), RGB(255, 0, 0));
    EXPECT_EQ(pixel(0, 2), RGB(255, 0, 0));
    EXPECT_EQ(pixel(2, 2), RGB(255, 255, 255));
    EXPECT_NE(pixel(1, 1), RGB(255, 255, 255));  // the current cell stands out
    DeleteDC(dc);
    DeleteObject(bild);
    ReleaseDC(gitter, bildschirm);
}

// A change of the model redraws the grid and updates its scroll range.
TEST_F(Steuer, ModellaenderungZeichnetNeu) {
    auto& modell = form.SG_Tabelle;
    const HWND gitter = Gitter(modell);
    UpdateWindow(gitter);
    EXPECT_FALSE(GetUpdateRect(gitter, nullptr, FALSE));
    modell.Cells(1, 2, "neu");
    EXPECT_TRUE(GetUpdateRect(gitter, nullptr, FALSE));
    UpdateWindow(gitter);
    modell.RowCount(1000);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE;
    GetScrollInfo(gitter, SB_VERT, &info);
    EXPECT_EQ(info.nMax, 998);

    // A cell that leaves the table takes its editor with it.
    ausloeser.Ausfuehren([&] { modell.Row(900); });
    Tippen(L"a");
    ASSERT_TRUE(Bearbeitet(gitter));
    modell.RowCount(10);
    EXPECT_FALSE(Bearbeitet(gitter));
    EXPECT_EQ(GetFocus(), gitter);
}

// The grid of a double-click handler keeps the double click for it; any other
// grid edits the cell double-clicked.
TEST_F(Steuer, DoppelklickLoestDenHandlerAusOderBearbeitet) {
    for (auto* modell : {&form.SG_MitDoppelklick, &form.SG_Tabelle}) {
        // The first click of the pair falls on the current cell, which alone would edit it.
        modell->Col(1);
        modell->Row(2);
        const HWND gitter = Gitter(*modell);
        const POINT p = Mitte(gitter, *modell, 1, 2);
        const LPARAM ort = MAKELPARAM(p.x, p.y);
        SendMessageW(gitter, WM_LBUTTONDOWN, MK_LBUTTON, ort);
        SendMessageW(gitter, WM_LBUTTONUP, 0, ort);
        SendMessageW(gitter, WM_LBUTTONDBLCLK, MK_LBUTTON, ort);
        SendMessageW(gitter, WM_LBUTTONUP, 0, ort);
        Pumpen();
        EXPECT_EQ(modell->Col(), 1);
        EXPECT_EQ(modell->Row(), 2);
        const bool mit_handler = modell == &form.SG_MitDoppelklick;
        EXPECT_EQ(form.doppelklicks, 1);
        EXPECT_EQ(Bearbeitet(gitter), !mit_handler) << modell->Name();
        // Nor does the first click of the pair edit the cell later on.
        Sleep(GetDoubleClickTime() + 50);
        Pumpen();
        EXPECT_EQ(Bearbeitet(gitter), !mit_handler) << modell->Name();
        DestroyWindow(gitter);
    }
}

// Dragging a header border resizes the column; with movable columns a header
// dropped on another moves the column's cells and width instead.
TEST_F(Steuer, KopfZiehenAendertBreiteOderVerschiebt) {
    auto& modell = form.SG_Tabelle;
    HWND gitter = Gitter(modell);
    SendMessageW(gitter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(61, 5));
    SendMessageW(gitter, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(91, 5));
    SendMessageW(gitter, WM_LBUTTONUP, 0, MAKELPARAM(91, 5));
    EXPECT_EQ(modell.ColWidths(0), 90);
    EXPECT_EQ(modell.ColWidths(1), 60);
    DestroyWindow(gitter);

    modell.Spalten_verschieben = true;
    modell.Cells(0, 1, "a");
    modell.Cells(1, 1, "b");
    gitter = Gitter(modell);
    SendMessageW(gitter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(120, 5));
    SendMessageW(gitter, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 5));
    SendMessageW(gitter, WM_LBUTTONUP, 0, MAKELPARAM(20, 5));
    EXPECT_EQ(modell.Cells(0, 1), "b");
    EXPECT_EQ(modell.Cells(1, 1), "a");
    EXPECT_EQ(modell.ColWidths(0), 60);
    EXPECT_EQ(modell.ColWidths(1), 90);
}

// ---- rich-text box ----

struct Stueck {
    std::string text;
    bool fett, kursiv;
    bool operator==(const Stueck&) const = default;
    friend std::ostream& operator<<(std::ostream& aus, const Stueck& s) {
        return aus << '"' << s.text << '"' << (s.fett ? " fett" : "") << (s.kursiv ? " kursiv" : "");
    }
};

// A paragraph as the reader sees it: neighbouring runs of the same looks are one.
std::vector<Stueck> Stuecke(const plattform::Absatz& absatz) {
    std::vector<Stueck> stuecke;
    for (const auto& lauf : absatz.Laeufe) {
        if (!stuecke.empty() && stuecke.back().fett == lauf.Fett && stuecke.back().kursiv == lauf.Kursiv)
            stuecke.back().text += lauf.Text;
        else if (!lauf.Text.empty())
            stuecke.push_back({lauf.Text, lauf.Fett, lauf.Kursiv});
    }
    return stuecke;
}

plattform::RtfDokument Beispieldokument() {
    plattform::RtfDokument dokument;
    auto& erster = dokument.Absaetze.emplace_back();
    erster.Laeufe.push_back({.Text = "Ein "});
    erster.Laeufe.push_back({.Text = "fetter", .Fett = true});
    erster.Laeufe.push_back({.Text = " und ein "});
    erster.Laeufe.push_back({.Text = "schräger", .Kursiv = true});
    erster.Laeufe.push_back({.Text = " Teil.", .Fett = true, .Kursiv = true});
    dokument.Absaetze.emplace_back().Laeufe.push_back({.Text = "Zweiter Absatz: Maße in €"});
    return dokument;
}

// The control tells its parent of a change, as after a keystroke.
void Aenderung_melden(HWND feld) {
    SendMessageW(GetParent(feld), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(feld), EN_CHANGE), reinterpret_cast<LPARAM>(feld));
}

TEST_F(Steuer, RtfHinUndZurueckBehaeltTextUndAuszeichnung) {
    auto& modell = form.RE_Notiz;
    const HWND feld = win32::Richtextfeld_erzeugen(fenster, modell, {10, 220, 400, 150}, false, ausloeser);
    ASSERT_NE(feld, nullptr);
    wchar_t klasse[64] = {};
    GetClassNameW(feld, klasse, 64);
    EXPECT_EQ(_wcsicmp(klasse, MSFTEDIT_CLASS), 0) << klasse;

    const plattform::RtfDokument quelle = Beispieldokument();
    modell.Dokument(quelle);
    EXPECT_EQ(Fenstertext(feld), L"Ein fetter und ein schräger Teil.\rZweiter Absatz: Maße in €");

    Aenderung_melden(feld);
    const plattform::RtfDokument& zurueck = modell.Dokument();
    ASSERT_EQ(zurueck.Absaetze.size(), quelle.Absaetze.size());
    for (std::size_t i = 0; i < quelle.Absaetze.size(); ++i) EXPECT_EQ(Stuecke(zurueck.Absaetze[i]), Stuecke(quelle.Absaetze[i])) << i;
}

// What the user types lands in the model where the caret is; the model's own
// change from that typing is not shown again (which would move the caret).
TEST_F(Steuer, TippenImRichtextGehtInsModell) {
    auto& modell = form.RE_Notiz;
    const HWND feld = win32::Richtextfeld_erzeugen(fenster, modell, {10, 220, 400, 150}, false, ausloeser);
    modell.Dokument(Beispieldokument());
    SetFocus(feld);
    SendMessageW(feld, EM_SETSEL, 4, 4);
    Tippen(L"sehr ");
    ASSERT_EQ(modell.Dokument().Absaetze.size(), 2u);
    const auto stuecke = Stuecke(modell.Dokument().Absaetze[0]);
    ASSERT_GE(stuecke.size(), 2u);
    EXPECT_EQ(stuecke[0], (Stueck{"Ein sehr ", false, false}));
    EXPECT_EQ(stuecke[1], (Stueck{"fetter", true, false}));
    EXPECT_EQ(modell.Lines().back(), "Zweiter Absatz: Maße in €");
}

// A page shown anew is read from its top.
TEST_F(Steuer, NeuerInhaltBeginntOben) {
    auto& modell = form.RE_Notiz;
    const HWND feld = win32::Richtextfeld_erzeugen(fenster, modell, {10, 220, 400, 150}, true, ausloeser);
    std::vector<std::string> zeilen(200, "Zeile");
    modell.Lines(zeilen);
    SendMessageW(feld, WM_VSCROLL, SB_BOTTOM, 0);
    Pumpen();
    EXPECT_GT(SendMessageW(feld, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    modell.Lines(zeilen);
    Pumpen();
    EXPECT_EQ(SendMessageW(feld, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    DWORD anfang = 1, ende = 1;
    SendMessageW(feld, EM_GETSEL, reinterpret_cast<WPARAM>(&anfang), reinterpret_cast<LPARAM>(&ende));
    EXPECT_EQ(anfang, 0u);
}

// Code is plain text: its lines go in and come back as they were, and typed
// text joins them.
TEST_F(Steuer, KlartextzeilenHinUndZurueck) {
    auto& modell = form.RE_Code;
    const HWND feld = win32::Richtextfeld_erzeugen(fenster, modell, {10, 220, 400, 150}, false, ausloeser);
    const std::vector<std::string> zeilen{"(defun c:probe ()", "  (princ \"Größe\")", "", "  (princ))"};
    modell.Lines(zeilen);
    EXPECT_EQ(Fenstertext(feld), L"(defun c:probe ()\r  (princ \"Größe\")\r\r  (princ))");
    Aenderung_melden(feld);
    EXPECT_EQ(modell.Lines(), zeilen);

    SetFocus(feld);
    SendMessageW(feld, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    Tippen(L" ;ok");
    std::vector<std::string> erwartet = zeilen;
    erwartet.back() += " ;ok";
    EXPECT_EQ(modell.Lines(), erwartet);
}

// Code keeps its long lines; a note wraps them.
TEST_F(Steuer, CodeBrichtNichtUmNotizenSchon) {
    const std::string lang(300, 'x');
    const HWND codefeld = win32::Richtextfeld_erzeugen(fenster, form.RE_Code, {10, 10, 300, 100}, false, ausloeser);
    const HWND notizfeld = win32::Richtextfeld_erzeugen(fenster, form.RE_Notiz, {10, 220, 300, 100}, true, ausloeser);
    form.RE_Code.Lines({lang + " " + lang});
    form.RE_Notiz.Lines({lang + " " + lang});
    Pumpen();
    EXPECT_EQ(SendMessageW(codefeld, EM_GETLINECOUNT, 0, 0), 1);
    EXPECT_GT(SendMessageW(notizfeld, EM_GETLINECOUNT, 0, 0), 1);
    EXPECT_TRUE(GetWindowLongW(notizfeld, GWL_STYLE) & ES_READONLY);
    EXPECT_FALSE(GetWindowLongW(codefeld, GWL_STYLE) & ES_READONLY);
}

// A note is read, not edited; Tab leaves a rich-text box without a tab in it.
TEST_F(Steuer, NurLesenUndTabVerlaesstDasFeld) {
    auto& notiz = form.RE_Notiz;
    const HWND lesefeld = win32::Richtextfeld_erzeugen(fenster, notiz, {10, 10, 300, 100}, true, ausloeser);
    const HWND codefeld = win32::Richtextfeld_erzeugen(fenster, form.RE_Code, {10, 220, 300, 100}, false, ausloeser);
    notiz.Lines({"Hinweis"});
    SetFocus(lesefeld);
    Tippen(L"x");
    EXPECT_EQ(notiz.Lines(), std::vector<std::string>{"Hinweis"});

    form.RE_Code.Lines({"a"});
    SetFocus(codefeld);
    Tippen(L"\t");
    Taste(VK_TAB);
    EXPECT_EQ(GetFocus(), lesefeld);
    EXPECT_EQ(form.RE_Code.Lines(), std::vector<std::string>{"a"});
}

}  // namespace
