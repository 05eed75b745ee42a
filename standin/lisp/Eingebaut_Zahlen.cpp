// Arithmetic, comparison and the mathematical functions. Integers stay
// integers (32 bits, wrapping; division truncates) until a real takes part.
#include "lisp/Drucken.h"
#include "lisp/Eingebaut.h"

#include <cmath>
#include <limits>

namespace standin::lisp {

namespace {

bool alle_ganz(Argumente argumente) {
    for (const Wert& wert : argumente)
        if (!Als<std::int32_t>(wert)) {
            Zahl(wert);
            return false;
        }
    return true;
}

std::int32_t gekuerzt(std::int64_t wert) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wert))); }

template <typename Ganz_op, typename Reell_op>
Wert falten(Argumente argumente, std::int32_t neutral, Ganz_op ganz_op, Reell_op reell_op) {
    if (alle_ganz(argumente)) {
        std::int32_t ergebnis = argumente.empty() ? neutral : Ganz(argumente[0]);
        for (std::size_t i = 1; i < argumente.size(); ++i) ergebnis = ganz_op(ergebnis, Ganz(argumente[i]));
        return Ganzzahl(ergebnis);
    }
    double ergebnis = Zahl(argumente[0]);
    for (std::size_t i = 1; i < argumente.size(); ++i) ergebnis = reell_op(ergebnis, Zahl(argumente[i]));
    return Reell(ergebnis);
}

Wert plus(Auswerter&, Argumente a) {
    return falten(a, 0, [](std::int32_t x, std::int32_t y) { return gekuerzt(std::int64_t{x} + y); }, std::plus<double>());
}

Wert minus(Auswerter&, Argumente a) {
    if (a.size() == 1) {
        if (const auto* ganz = Als<std::int32_t>(a[0])) return Ganzzahl(gekuerzt(-std::int64_t{*ganz}));
        return Reell(-Zahl(a[0]));
    }
    return falten(a, 0, [](std::int32_t x, std::int32_t y) { return gekuerzt(std::int64_t{x} - y); }, std::minus<double>());
}

Wert mal(Auswerter&, Argumente a) {
    return falten(a, 1, [](std::int32_t x, std::int32_t y) { return gekuerzt(std::int64_t{x} * y); }, std::multiplies<double>());
}

Wert geteilt(Auswerter&, Argumente a) {
    if (a.size() == 1) {
        Zahl(a[0]);
        return a[0];
    }
    return falten(
        a, 0,
        [](std::int32_t x, std::int32_t y) {
            if (y == 0) throw Lispfehler("Division durch Null");
            return gekuerzt(std::int64_t{x} / y);
        },
        [](double x, double y) {
            if (y == 0) throw Lispfehler("Division durch Null");
            return x / y;
        });
}

Wert eins_plus(Auswerter& a, Argumente args) {
    const Wert eins = Ganzzahl(1);
    const Wert teile[] = {args[0], eins};
    return plus(a, teile);
}

Wert eins_minus(Auswerter& a, Argumente args) {
    const Wert eins = Ganzzahl(1);
    const Wert teile[] = {args[0], eins};
    return minus(a, teile);
}

Wert rem(Auswerter&, Argumente a) {
    return falten(
        a, 0,
        [](std::int32_t x, std::int32_t y) {
            if (y == 0) throw Lispfehler("Division durch Null");
            return static_cast<std::int32_t>(std::int64_t{x} % y);
        },
        [](double x, double y) {
            if (y == 0) throw Lispfehler("Division durch Null");
            return std::fmod(x, y);
        });
}

Wert minimum(Auswerter&, Argumente a) {
    return falten(a, 0, [](std::int32_t x, std::int32_t y) { return std::min(x, y); }, [](double x, double y) { return std::min(x, y); });
}

Wert maximum(Auswerter&, Argumente a) {
    return falten(a, 0, [](std::int32_t x, std::int32_t y) { return std::max(x, y); }, [](double x, double y) { return std::max(x, y); });
}

Wert betrag(Auswerter&, Argumente a) {
    if (const auto* ganz = Als<std::int32_t>(a[0])) return Ganzzahl(gekuerzt(std::abs(std::int64_t{*ganz})));
    return Reell(std::abs(Zahl(a[0])));
}

// Beyond the integers (infinity and NaN included) the truncated real, as AutoLISP gives it.
Wert fix(Auswerter&, Argumente a) {
    const double zahl = std::trunc(Zahl(a[0]));
    if (!(zahl >= std::numeric_limits<std::int32_t>::min() && zahl <= std::numeric_limits<std::int32_t>::max())) return Reell(zahl);
    return Ganzzahl(static_cast<std::int32_t>(zahl));
}

Wert float_(Auswerter&, Argumente a) { return Reell(Zahl(a[0])); }

Wert gebiet_pruefen(double argument, double ergebnis) {
    if (std::isnan(ergebnis)) throw Lispfehler("Funktion für Argument nicht definiert: " + Reell_als_text(argument));
    return Reell(ergebnis);
}

Wert sinus(Auswerter&, Argumente a) { return Reell(std::sin(Zahl(a[0]))); }
Wert kosinus(Auswerter&, Argumente a) { return Reell(std::cos(Zahl(a[0]))); }
Wert wurzel(Auswerter&, Argumente a) { return gebiet_pruefen(Zahl(a[0]), std::sqrt(Zahl(a[0]))); }
Wert exp_(Auswerter&, Argumente a) { return Reell(std::exp(Zahl(a[0]))); }
Wert log_(Auswerter&, Argumente a) {
    if (Zahl(a[0]) <= 0) throw Lispfehler("Funktion für Argument nicht definiert: " + Als_text(a[0], true));
    return Reell(std::log(Zahl(a[0])));
}
Wert expt(Auswerter&, Argumente a) {
    if (alle_ganz(a) && Ganz(a[1]) >= 0) {
        // Squaring keeps huge exponents quick; the result wraps like every integer.
        std::uint32_t basis = static_cast<std::uint32_t>(Ganz(a[0])), ergebnis = 1;
        for (std::uint32_t rest = static_cast<std::uint32_t>(Ganz(a[1])); rest != 0; rest >>= 1) {
            if (rest & 1) ergebnis *= basis;
            basis *= basis;
        }
        return Ganzzahl(static_cast<std::int32_t>(ergebnis));
    }
    return gebiet_pruefen(Zahl(a[0]), std::pow(Zahl(a[0]), Zahl(a[1])));
}

Wert arkustangens(Auswerter&, Argumente a) {
    if (a.size() == 1) return Reell(std::atan(Zahl(a[0])));
    return Reell(std::atan2(Zahl(a[0]), Zahl(a[1])));
}

// Numbers compare by value; texts by their bytes; other values by identity.
int vergleichen(const Wert& x, const Wert& y, bool nur_gleich) {
    if (Ist_zahl(x) && Ist_zahl(y)) {
        const double a = Zahl(x), b = Zahl(y);
        return a < b ? -1 : a > b ? 1 : 0;
    }
    if (const auto* text = Als<std::string>(x); text && Als<std::string>(y)) {
        const int unterschied = text->compare(*Als<std::string>(y));
        return (unterschied > 0) - (unterschied < 0);
    }
    if (nur_gleich) return x == y ? 0 : 1;
    // The first argument names the expected type; the one that breaks it is shown.
    Typfehler(Ist_zahl(x) ? "numberp" : "stringp", Ist_zahl(x) || Als<std::string>(x) ? y : x);
}

template <typename Bedingung>
Wert kette(Auswerter& a, Argumente args, bool nur_gleich, Bedingung bedingung) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (!bedingung(vergleichen(args[i], args[i + 1], nur_gleich))) return nullptr;
    if (args.size() == 1) vergleichen(args[0], args[0], nur_gleich);
    return a.T();
}

Wert gleich(Auswerter& a, Argumente args) { return kette(a, args, true, [](int v) { return v == 0; }); }
Wert kleiner(Auswerter& a, Argumente args) { return kette(a, args, false, [](int v) { return v < 0; }); }
Wert groesser(Auswerter& a, Argumente args) { return kette(a, args, false, [](int v) { return v > 0; }); }
Wert kleiner_gleich(Auswerter& a, Argumente args) { return kette(a, args, false, [](int v) { return v <= 0; }); }
Wert groesser_gleich(Auswerter& a, Argumente args) { return kette(a, args, false, [](int v) { return v >= 0; }); }
Wert ungleich(Auswerter& a, Argumente args) {
    // AutoLISP's /= compares neighbours only.
    return kette(a, args, true, [](int v) { return v != 0; });
}

Wert minusp(Auswerter& a, Argumente args) { return a.Wahrheit(Zahl(args[0]) < 0); }
Wert zerop(Auswerter& a, Argumente args) { return a.Wahrheit(Zahl(args[0]) == 0); }
Wert numberp(Auswerter& a, Argumente args) { return a.Wahrheit(Ist_zahl(args[0])); }

constexpr Eingebaut tabelle[] = {
    {"+", plus, nullptr, 0, -1},        {"-", minus, nullptr, 0, -1},       {"*", mal, nullptr, 0, -1},
    {"/", geteilt, nullptr, 1, -1},     {"1+", eins_plus, nullptr, 1, 1},   {"1-", eins_minus, nullptr, 1, 1},
    {"REM", rem, nullptr, 1, -1},       {"MIN", minimum, nullptr, 1, -1},   {"MAX", maximum, nullptr, 1, -1},
    {"ABS", betrag, nullptr, 1, 1},     {"FIX", fix, nullptr, 1, 1},        {"FLOAT", float_, nullptr, 1, 1},
    {"SIN", sinus, nullptr, 1, 1},      {"COS", kosinus, nullptr, 1, 1},    {"ATAN", arkustangens, nullptr, 1, 2},
    {"SQRT", wurzel, nullptr, 1, 1},    {"EXP", exp_, nullptr, 1, 1},       {"LOG", log_, nullptr, 1, 1},
    {"EXPT", expt, nullptr, 2, 2},      {"=", gleich, nullptr, 1, -1},      {"/=", ungleich, nullptr, 1, -1},
    {"<", kleiner, nullptr, 1, -1},     {">", groesser, nullptr, 1, -1},    {"<=", kleiner_gleich, nullptr, 1, -1},
    {">=", groesser_gleich, nullptr, 1, -1}, {"MINUSP", minusp, nullptr, 1, 1}, {"ZEROP", zerop, nullptr, 1, 1},
    {"NUMBERP", numberp, nullptr, 1, 1},
};

}  // namespace

std::span<const Eingebaut> Eingebaute_Zahlen() { return tabelle; }

}  // namespace standin::lisp
