// Points and the few geometric operations the commands share. Angles are in
// radians here; commands convert the degrees that the user types.
#pragma once

#include <cmath>
#include <numbers>

namespace standin::zeichnung {

struct Punkt {
    double x = 0, y = 0, z = 0;
    bool operator==(const Punkt&) const = default;
};

inline Punkt operator+(Punkt a, Punkt b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Punkt operator-(Punkt a, Punkt b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Punkt operator*(Punkt a, double s) { return {a.x * s, a.y * s, a.z * s}; }

inline double Abstand(Punkt a, Punkt b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }
inline double Abstand_2d(Punkt a, Punkt b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Angle of the direction from a to b in the XY plane, in [0, 2π).
inline double Richtung(Punkt a, Punkt b) {
    const double w = std::atan2(b.y - a.y, b.x - a.x);
    return w < 0 ? w + 2 * std::numbers::pi : w;
}

inline Punkt Polar(Punkt p, double winkel, double abstand) {
    return {p.x + abstand * std::cos(winkel), p.y + abstand * std::sin(winkel), p.z};
}

inline Punkt Drehen(Punkt p, Punkt um, double winkel) {
    const double dx = p.x - um.x, dy = p.y - um.y;
    const double c = std::cos(winkel), s = std::sin(winkel);
    return {um.x + dx * c - dy * s, um.y + dx * s + dy * c, p.z};
}

inline double Grad(double bogenmass) { return bogenmass * 180.0 / std::numbers::pi; }
inline double Bogenmass(double grad) { return grad * std::numbers::pi / 180.0; }

// Degrees in [0, 360); a hair below 360 (rounding of a full turn) is 0.
inline double Grad_normiert(double grad) {
    double w = std::fmod(grad, 360.0);
    if (w < 0) w += 360.0;
    return w > 360.0 - 1e-9 ? 0.0 : w;
}

}  // namespace standin::zeichnung
