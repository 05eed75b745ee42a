// Lists, predicates and the functions that apply functions.
#include "lisp/Eingebaut.h"
#include "lisp/Leser.h"

#include <cmath>

namespace standin::lisp {

namespace {

std::vector<Wert> elemente(const Wert& liste) {
    std::vector<Wert> ergebnis;
    for (Wert rest = liste; rest; rest = Cdr(rest)) {
        if (!Als<Zelle>(rest)) Typfehler("listp", liste);
        ergebnis.push_back(Car(rest));
    }
    return ergebnis;
}

// Path of a c[ad]+r function, applied from its last letter to its first.
template <std::size_t N>
struct Pfad {
    char schritte[N];
    constexpr Pfad(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) schritte[i] = text[i];
    }
};

template <Pfad P>
Wert cxr(Auswerter&, Argumente a) {
    Wert wert = a[0];
    for (std::size_t i = sizeof P.schritte - 1; i-- > 0;) {
        if (!Ist_liste(wert)) Typfehler("consp", wert);
        wert = P.schritte[i] == 'A' ? Car(wert) : Cdr(wert);
    }
    return wert;
}

Wert list(Auswerter&, Argumente a) { return Liste(std::vector<Wert>(a.begin(), a.end())); }

Wert cons(Auswerter&, Argumente a) { return Paar(a[0], a[1]); }

Wert append(Auswerter&, Argumente a) {
    std::vector<Wert> alle;
    for (const Wert& liste : a)
        for (Wert& element : elemente(liste)) alle.push_back(std::move(element));
    return Liste(alle);
}

Wert length(Auswerter&, Argumente a) { return Ganzzahl(static_cast<std::int32_t>(elemente(a[0]).size())); }

Wert nth(Auswerter&, Argumente a) {
    const std::int32_t index = Ganz(a[0]);
    if (!Ist_liste(a[1])) Typfehler("listp", a[1]);
    Wert rest = a[1];
    for (std::int32_t i = 0; i < index && rest; ++i) rest = Cdr(rest);
    return index < 0 ? nullptr : Car(rest);
}

Wert last(Auswerter&, Argumente a) {
    const auto teile = elemente(a[0]);
    return teile.empty() ? nullptr : teile.back();
}

Wert reverse(Auswerter&, Argumente a) {
    Wert ergebnis;
    for (const Wert& element : elemente(a[0])) ergebnis = Paar(element, std::move(ergebnis));
    return ergebnis;
}

// Structural equality with an optional tolerance for numbers; an explicit
// stack keeps deep lists from exhausting the C++ stack.
bool gleich(const Wert& x, const Wert& y, double toleranz) {
    std::vector<std::pair<Wert, Wert>> offen{{x, y}};
    while (!offen.empty()) {
        auto [a, b] = std::move(offen.back());
        offen.pop_back();
        if (a == b) continue;
        if (Ist_zahl(a) && Ist_zahl(b)) {
            if (std::abs(Zahl(a) - Zahl(b)) > toleranz) return false;
            continue;
        }
        if (Als<std::string>(a) && Als<std::string>(b)) {
            if (*Als<std::string>(a) != *Als<std::string>(b)) return false;
            continue;
        }
        if (!Als<Zelle>(a) || !Als<Zelle>(b)) return false;
        offen.emplace_back(Cdr(a), Cdr(b));
        offen.emplace_back(Car(a), Car(b));
    }
    return true;
}

Wert equal(Auswerter& a, Argumente args) { return a.Wahrheit(gleich(args[0], args[1], args.size() > 2 ? Zahl(args[2]) : 0)); }

Wert eq(Auswerter& a, Argumente args) {
    // Numbers and texts are values, not objects, in this implementation.
    const bool gleiche_atome = (Ist_zahl(args[0]) || Als<std::string>(args[0])) && gleich(args[0], args[1], 0);
    return a.Wahrheit(args[0] == args[1] || gleiche_atome);
}

Wert member(Auswerter&, Argumente a) {
    for (Wert rest = a[1]; rest; rest = Cdr(rest)) {
        if (!Als<Zelle>(rest)) Typfehler("listp", a[1]);
        if (gleich(Car(rest), a[0], 0)) return rest;
    }
    return nullptr;
}

Wert assoc(Auswerter&, Argumente a) {
    for (const Wert& eintrag : elemente(a[1]))
        if (Als<Zelle>(eintrag) && gleich(Car(eintrag), a[0], 0)) return eintrag;
    return nullptr;
}

Wert subst(Auswerter&, Argumente a) {
    std::vector<Wert> neu;
    for (const Wert& element : elemente(a[2])) neu.push_back(gleich(element, a[1], 0) ? a[0] : element);
    return Liste(neu);
}

Wert mapcar(Auswerter& a, Argumente args) {
    std::vector<std::vector<Wert>> listen;
    for (std::size_t i = 1; i < args.size(); ++i) listen.push_back(elemente(args[i]));
    std::size_t laenge = listen.empty() ? 0 : listen[0].size();
    for (const auto& liste : listen) laenge = std::min(laenge, liste.size());
    std::vector<Wert> ergebnis;
    for (std::size_t k = 0; k < laenge; ++k) {
        std::vector<Wert> argumente;
        for (const auto& liste : listen) argumente.push_back(liste[k]);
        ergebnis.push_back(a.Anwenden(args[0], argumente));
    }
    return Liste(ergebnis);
}

// A quoted symbol names its function, a quoted (lambda ...) list makes one:
// (apply '+ ...), (mapcar '(lambda (x) ...) ...).
Wert funktion_von(Auswerter& a, const Wert& wert) {
    if (const auto* symbol = Als<Symbol*>(wert)) return (*symbol)->wert;
    if (Als<Zelle>(wert)) return a.Auswerten(wert);
    return wert;
}

Wert apply(Auswerter& a, Argumente args) { return a.Anwenden(funktion_von(a, args[0]), elemente(args[1])); }

Wert mapcar_aufruf(Auswerter& a, Argumente args) {
    std::vector<Wert> kopie(args.begin(), args.end());
    kopie[0] = funktion_von(a, kopie[0]);
    return mapcar(a, kopie);
}

Wert not_(Auswerter& a, Argumente args) { return a.Wahrheit(!args[0]); }
Wert atom(Auswerter& a, Argumente args) { return a.Wahrheit(!Als<Zelle>(args[0])); }
Wert listp(Auswerter& a, Argumente args) { return a.Wahrheit(Ist_liste(args[0])); }
Wert boundp(Auswerter& a, Argumente args) { return a.Wahrheit(Symbol_von(args[0])->wert != nullptr); }

Wert type(Auswerter& a, Argumente args) {
    const char* name = Typname(args[0]);
    return name ? a.Symbole().Symbol_holen(name)->selbst : nullptr;
}

Wert eval(Auswerter& a, Argumente args) { return a.Auswerten(args[0]); }

Wert read(Auswerter& a, Argumente args) {
    Leser leser(args.empty() ? std::string_view{} : std::string_view(Zeichenfolge(args[0])), a.Symbole());
    const auto ausdruck = leser.Naechster();
    return ausdruck ? *ausdruck : nullptr;
}

constexpr Eingebaut tabelle[] = {
    {"LIST", list, nullptr, 0, -1},       {"CONS", cons, nullptr, 2, 2},         {"APPEND", append, nullptr, 0, -1},
    {"LENGTH", length, nullptr, 1, 1},    {"NTH", nth, nullptr, 2, 2},           {"LAST", last, nullptr, 1, 1},
    {"REVERSE", reverse, nullptr, 1, 1},  {"EQUAL", equal, nullptr, 2, 3},       {"EQ", eq, nullptr, 2, 2},
    {"MEMBER", member, nullptr, 2, 2},    {"ASSOC", assoc, nullptr, 2, 2},       {"SUBST", subst, nullptr, 3, 3},
    {"MAPCAR", mapcar_aufruf, nullptr, 2, -1}, {"APPLY", apply, nullptr, 2, 2},  {"NOT", not_, nullptr, 1, 1},
    {"NULL", not_, nullptr, 1, 1},        {"ATOM", atom, nullptr, 1, 1},         {"LISTP", listp, nullptr, 1, 1},
    {"BOUNDP", boundp, nullptr, 1, 1},    {"TYPE", type, nullptr, 1, 1},         {"EVAL", eval, nullptr, 1, 1},
    {"READ", read, nullptr, 0, 1},
    {"CAR", cxr<"A">, nullptr, 1, 1},     {"CDR", cxr<"D">, nullptr, 1, 1},      {"CAAR", cxr<"AA">, nullptr, 1, 1},
    {"CADR", cxr<"AD">, nullptr, 1, 1},   {"CDAR", cxr<"DA">, nullptr, 1, 1},    {"CDDR", cxr<"DD">, nullptr, 1, 1},
    {"CAAAR", cxr<"AAA">, nullptr, 1, 1}, {"CAADR", cxr<"AAD">, nullptr, 1, 1},  {"CADAR", cxr<"ADA">, nullptr, 1, 1},
    {"CADDR", cxr<"ADD">, nullptr, 1, 1}, {"CDAAR", cxr<"DAA">, nullptr, 1, 1},  {"CDADR", cxr<"DAD">, nullptr, 1, 1},
    {"CDDAR", cxr<"DDA">, nullptr, 1, 1}, {"CDDDR", cxr<"DDD">, nullptr, 1, 1},
};

}  // namespace

std::span<const Eingebaut> Eingebaute_Listen() { return tabelle; }

}  // namespace standin::lisp
