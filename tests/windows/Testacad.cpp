// A COM object of the tests' own that answers as AutoCAD's application does, for
// the link's tests under Windows or Wine. Built as "acad.exe", so that the
// process test finds it too.
//
//   acad.exe [--protokoll DATEI] [--ohne-zeichnung] [--fehler TEXT]
//
// It registers its application object in the running object table under the
// class Testacad_klasse (the test maps a ProgID onto it), writes "bereit" and
// serves until its standard input closes. Every call it receives is appended to
// the protocol file, one line each, in UTF-8:
//   ActiveDocument | Visible = <wahr|falsch> | SendCommand <text>
// --ohne-zeichnung: reading ActiveDocument fails as with no drawing open.
// --fehler TEXT:    SendCommand fails with TEXT as its exception description.
#include "plattform/hilfen_win32.h"
#include "windows/Testacad.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Einstellungen {
    std::wstring protokoll;
    bool ohne_zeichnung = false;
    std::wstring fehler;
};
Einstellungen einstellungen;
std::mutex protokoll_sperre;

void protokollieren(const std::string& zeile) {
    if (einstellungen.protokoll.empty()) return;
    std::lock_guard sperre(protokoll_sperre);
    if (FILE* datei = ::_wfopen(einstellungen.protokoll.c_str(), L"ab")) {
        std::fprintf(datei, "%s\n", zeile.c_str());
        std::fclose(datei);
    }
}

// IUnknown and IDispatch without a type library: each object names its members
// and answers Invoke itself.
class Objekt : public IDispatch {
public:
    virtual ~Objekt() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ergebnis) override {
        if (iid == IID_IUnknown || iid == IID_IDispatch) {
            *ergebnis = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *ergebnis = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ::InterlockedIncrement(&zaehler_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG rest = ::InterlockedDecrement(&zaehler_);
        if (rest == 0) delete this;
        return rest;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* anzahl) override {
        *anzahl = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* namen, UINT anzahl, LCID, DISPID* nummern) override {
        HRESULT ergebnis = S_OK;
        for (UINT i = 0; i < anzahl; ++i) {
            nummern[i] = DISPID_UNKNOWN;
            const auto& mitglieder = Mitglieder();
            for (std::size_t j = 0; j < mitglieder.size(); ++j)
                if (::_wcsicmp(namen[i], mitglieder[j]) == 0) nummern[i] = static_cast<DISPID>(j + 1);
            if (nummern[i] == DISPID_UNKNOWN) ergebnis = DISP_E_UNKNOWNNAME;
        }
        return ergebnis;
    }

protected:
    virtual const std::vector<const wchar_t*>& Mitglieder() const = 0;

    static HRESULT Ausnahme(EXCEPINFO* ausnahme, const std::wstring& text) {
        if (ausnahme) {
            *ausnahme = EXCEPINFO{};
            ausnahme->bstrSource = ::SysAllocString(L"Testacad");
            ausnahme->bstrDescription = ::SysAllocString(text.c_str());
            ausnahme->scode = E_FAIL;
        }
        return DISP_E_EXCEPTION;
    }

private:
    LONG zaehler_ = 1;
};

class Dokument final : public Objekt {
public:
    HRESULT STDMETHODCALLTYPE Invoke(DISPID nummer, REFIID, LCID, WORD art, DISPPARAMS* parameter, VARIANT*, EXCEPINFO* ausnahme,
                                     UINT*) override {
        if (nummer != 1) return DISP_E_MEMBERNOTFOUND;
        if (!(art & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
        if (parameter->cArgs != 1) return DISP_E_BADPARAMCOUNT;
        const VARIANT& text = parameter->rgvarg[0];
        if (text.vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
        protokollieren("SendCommand " + plattform::win32::Schmal({text.bstrVal, ::SysStringLen(text.bstrVal)}));
        if (!einstellungen.fehler.empty()) return Ausnahme(ausnahme, einstellungen.fehler);
        return S_OK;
    }

private:
    const std::vector<const wchar_t*>& Mitglieder() const override {
        static const std::vector<const wchar_t*> namen = {L"SendCommand"};
        return namen;
    }
};

class Anwendung final : public Objekt {
public:
    HRESULT STDMETHODCALLTYPE Invoke(DISPID nummer, REFIID, LCID, WORD art, DISPPARAMS* parameter, VARIANT* ergebnis,
                                     EXCEPINFO* ausnahme, UINT*) override {
        if (nummer == 1 && (art & DISPATCH_PROPERTYGET)) {
            protokollieren("ActiveDocument");
            if (einstellungen.ohne_zeichnung) return Ausnahme(ausnahme, L"Keine Zeichnung geöffnet");
            if (!ergebnis) return E_INVALIDARG;
            ::VariantInit(ergebnis);
            ergebnis->vt = VT_DISPATCH;
            ergebnis->pdispVal = new Dokument;
            return S_OK;
        }
        if (nummer == 2 && (art & DISPATCH_PROPERTYPUT)) {
            if (parameter->cArgs != 1) return DISP_E_BADPARAMCOUNT;
            const VARIANT& wert = parameter->rgvarg[0];
            if (wert.vt != VT_BOOL) return DISP_E_TYPEMISMATCH;
            sichtbar_ = wert.boolVal != VARIANT_FALSE;
            protokollieren(std::string("Visible = ") + (sichtbar_ ? "wahr" : "falsch"));
            return S_OK;
        }
        if (nummer == 2 && (art & DISPATCH_PROPERTYGET)) {
            ::VariantInit(ergebnis);
            ergebnis->vt = VT_BOOL;
            ergebnis->boolVal = sichtbar_ ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        }
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    const std::vector<const wchar_t*>& Mitglieder() const override {
        static const std::vector<const wchar_t*> namen = {L"ActiveDocument", L"Visible"};
        return namen;
    }

    bool sichtbar_ = false;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::wstring argument = argv[i];
        if (argument == L"--protokoll" && i + 1 < argc) einstellungen.protokoll = argv[++i];
        else if (argument == L"--ohne-zeichnung") einstellungen.ohne_zeichnung = true;
        else if (argument == L"--fehler" && i + 1 < argc) einstellungen.fehler = argv[++i];
        else {
            std::fprintf(stderr, "unbekanntes Argument\n");
            return 2;
        }
    }
    // Calls arrive on COM's own threads; this one only waits.
    if (FAILED(::CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return 1;
    auto* anwendung = new Anwendung;
    DWORD eintrag = 0;
    const HRESULT hr = ::RegisterActiveObject(anwendung, Testacad_klasse, ACTIVEOBJECT_STRONG, &eintrag);
    if (FAILED(hr)) {
        std::fprintf(stderr, "RegisterActiveObject: %08lX\n", static_cast<unsigned long>(hr));
        return 1;
    }
    std::printf("bereit\n");
    std::fflush(stdout);

    char puffer[64];
    DWORD gelesen = 0;
    while (::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), puffer, sizeof puffer, &gelesen, nullptr) && gelesen > 0) {
    }
    ::RevokeActiveObject(eintrag, nullptr);
    anwendung->Release();
    ::CoUninitialize();
    return 0;
}
