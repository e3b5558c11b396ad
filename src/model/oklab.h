// Colours in linear light and in OKLab (Björn Ottosson, 2020), the colour space in which equal
// distances look about equally different: for matching colours (the palette's nearest to a hex
// colour, a picture's samples) and for measuring how near art comes to a picture.
#pragma once

#include <algorithm>
#include <cmath>

namespace quarnasc {

template <typename T> struct LinearRgb {
    T r = 0;
    T g = 0;
    T b = 0;

    LinearRgb operator+(const LinearRgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    LinearRgb operator-(const LinearRgb& o) const { return {r - o.r, g - o.g, b - o.b}; }
    LinearRgb operator*(T k) const { return {r * k, g * k, b * k}; }
};

template <typename T> struct OkLab {
    T l = 0;
    T a = 0;
    T b = 0;
};

// An sRGB channel (0..1) in linear light, and back (clamped to 0..1).
template <typename T> T linearFromSrgb(T c) {
    return c <= T(0.04045) ? c / T(12.92) : std::pow((c + T(0.055)) / T(1.055), T(2.4));
}
template <typename T> T srgbFromLinear(T c) {
    c = std::clamp(c, T(0), T(1));
    return c <= T(0.0031308) ? c * T(12.92) : T(1.055) * std::pow(c, T(1) / T(2.4)) - T(0.055);
}

// The colour in OKLab; channels below 0 (a dithering error may take them there) count as 0.
template <typename T> OkLab<T> oklabOf(const LinearRgb<T>& c) {
    const T r = std::max(c.r, T(0));
    const T g = std::max(c.g, T(0));
    const T b = std::max(c.b, T(0));
    const T l = std::cbrt(T(0.4122214708) * r + T(0.5363325363) * g + T(0.0514459929) * b);
    const T m = std::cbrt(T(0.2119034982) * r + T(0.6806995451) * g + T(0.1073969566) * b);
    const T s = std::cbrt(T(0.0883024619) * r + T(0.2817188376) * g + T(0.6299787005) * b);
    return {T(0.2104542553) * l + T(0.7936177850) * m - T(0.0040720468) * s,
            T(1.9779984951) * l - T(2.4285922050) * m + T(0.4505937099) * s,
            T(0.0259040371) * l + T(0.7827717662) * m - T(0.8086757660) * s};
}

template <typename T> T squaredDistance(const OkLab<T>& x, const OkLab<T>& y) {
    const T dl = x.l - y.l;
    const T da = x.a - y.a;
    const T db = x.b - y.b;
    return dl * dl + da * da + db * db;
}

} // namespace quarnasc
