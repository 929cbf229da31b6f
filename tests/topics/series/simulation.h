// The four series as the topic's description states them, simulated in single precision
// with each step formed in long double and rounded to a float when stored: the values a
// calculation must show, worked out apart from the topic's code.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace series_simulation {

constexpr long double Ln10 = 2.30258509299404568402L;
constexpr long double Pi = 3.14159265358979323846L;

inline float F(long double v) { return static_cast<float>(v); }

// The platform's exponential: a single down to the subnormals, 2.2E-39 at -89.
inline float ExpRoutine(float a) { return F(std::exp(static_cast<long double>(a))); }

// One row of a calculation: term i, the term (or its magnitude), the partial sum and the
// approximation.
struct Row {
    float term;
    float sum;
    float approximation;
};

struct Ln {
    float f;
    int e;
    float x;
    float constant;
    std::vector<Row> rows;
};

// Z with ten significant digits is M * 10^e; F = M / 10, E = e + 1, X = F - 1; then
// X, -X^2/2, X^3/3, ... summed and E * ln 10 added.
inline Ln SimulateLn(float z, int terms) {
    char text[40];
    std::snprintf(text, sizeof text, "%.9e", static_cast<double>(z));
    std::string s(text);
    const std::size_t at = s.find('e');
    const long double m = std::strtold(s.substr(0, at).c_str(), nullptr);
    Ln ln;
    ln.e = std::atoi(s.substr(at + 1).c_str()) + 1;
    ln.f = F(m / 10);
    ln.x = F(static_cast<long double>(ln.f) - 1);
    ln.constant = F(ln.e * Ln10);
    float power = 1;
    float sum = 0;
    for (int i = 1; i <= terms; ++i) {
        power = F(static_cast<long double>(power) * ln.x);
        const float term = F((i % 2 == 1 ? 1 : -1) * static_cast<long double>(power) / i);
        sum = F(static_cast<long double>(sum) + term);
        ln.rows.push_back({term, sum, F(static_cast<long double>(sum) + ln.constant)});
    }
    return ln;
}

struct Exp {
    int n;
    float f;
    float expN;
    std::vector<Row> rows;
};

// N the nearest integer to Z (ties to even), F = Z - N; 1 + F + F^2/2! + ... times exp(N).
inline Exp SimulateExp(float z, int terms) {
    Exp e;
    e.n = static_cast<int>(std::nearbyint(z));
    e.f = F(static_cast<long double>(z) - e.n);
    e.expN = ExpRoutine(static_cast<float>(e.n));
    float term = 1;
    float sum = 1;
    e.rows.push_back({term, sum, F(static_cast<long double>(e.expN) * sum)});
    for (int i = 1; i < terms; ++i) {
        term = F(static_cast<long double>(term) * e.f / i);
        sum = F(static_cast<long double>(sum) + term);
        e.rows.push_back({term, sum, F(static_cast<long double>(e.expN) * sum)});
    }
    return e;
}

struct Trig {
    int n;
    float r;
    float y;
    bool sineSeries;
    int sign;
    std::vector<Row> rows;
};

// |Z| = N pi + R; R beyond pi/2 folded to pi - R (a sign change for the cosine); from pi/4
// on Y = pi/2 - R and the other function's series; the sign of Z (sine) and the parity of N.
inline Trig SimulateTrig(bool sine, float z, int terms) {
    Trig t;
    const float a = std::fabs(z);
    t.n = static_cast<int>(static_cast<long double>(a) / Pi);
    t.r = F(a - t.n * Pi);
    t.y = t.r;
    int sign = (t.n % 2 == 0 ? 1 : -1) * (sine && z < 0 ? -1 : 1);
    if (t.y > Pi / 2) {
        t.y = F(Pi - t.y);
        sign *= sine ? 1 : -1;
    }
    t.sineSeries = sine;
    if (!(t.y < Pi / 4)) {
        t.y = F(Pi / 2 - t.y);
        t.sineSeries = !sine;
    }
    t.sign = sign;
    const float y2 = F(static_cast<long double>(t.y) * t.y);
    float c = 1;
    float sum = 0;
    for (int i = 0; i < terms; ++i) {
        if (i > 0) {
            c = F(static_cast<long double>(c) * y2 / (2 * i - 1) / (2 * i));
        }
        const float m = t.sineSeries ? F(static_cast<long double>(c) * t.y / (2 * i + 1)) : c;
        sum = F(static_cast<long double>(sum) + (i % 2 == 0 ? m : -static_cast<long double>(m)));
        t.rows.push_back({m, sum, F(sign * static_cast<long double>(sum))});
    }
    return t;
}

} // namespace series_simulation
