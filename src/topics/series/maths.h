// The arithmetic of the four series: each argument reduction, the recurrence that adds one
// term at a time, and the library values they are compared with. Every stored value is a
// single; each step is formed in extended precision and rounded once when stored.
#pragma once

namespace topics::series {

// Ln(Z) = Ln(F * 10^E) = Ln(1 + X) + E * Ln(10), with F from the ten-digit scientific text of
// Z (0.1 <= F < 1) and X = F - 1.
struct LnReduction {
    float f = 0;
    int e = 0;
    float x = 0;
    float constant = 0; // E * Ln(10)
};
LnReduction ReduceLn(float z); // z > 0

// The terms of Ln(1 + X) = X - X^2/2 + X^3/3 - ... added one at a time.
struct LnTerms {
    int i = 0;       // number of the term last added
    int sign = -1;   // of that term
    float power = 1; // X^i
    float term = 0;
    float partialSum = 0;
    float approximation = 0; // partial sum + E * Ln(10)
};
void AddLnTerm(const LnReduction& r, LnTerms& s);

// Exp(Z) = Exp(N) * Exp(F), N the nearest integer to Z (ties to the even one), F = Z - N.
struct ExpReduction {
    int n = 0;
    float f = 0;
    float expN = 0; // LibraryExp(N); INF beyond the single range
};
ExpReduction ReduceExp(float z); // abs(z) <= 89

// The terms 1, X, X^2/2!, ... of Exp(X), X = F, added one at a time.
struct ExpTerms {
    int i = 0;
    float term = 0; // X^(i-1)/(i-1)!
    float partialSum = 0;
    float approximation = 0; // exp(N) * partial sum
};
void AddExpTerm(const ExpReduction& r, ExpTerms& s);

// Z reduced by half periods to R = |Z| - N * pi in [0, pi), then folded and switched into
// Y in [0, pi/4], for which either the sine or the cosine series is summed.
struct TrigReduction {
    int zSign = 1; // Sin only: -1 when Z < 0
    float a = 0;   // |Z|
    int n = 0;     // half periods
    float r = 0;
    float y = 0;
    int paritySign = 1;
    int foldSign = 1; // Cos only: -1 when R was folded to pi - R
    bool sineSeries = true;
    int overallSign = 1;
};
TrigReduction ReduceSin(float z); // abs(z) <= 100000
TrigReduction ReduceCos(float z);

// The terms Y - Y^3/3! + ... or 1 - Y^2/2! + ..., added one at a time.
struct TrigTerms {
    int i = 0;
    int termSign = -1;
    float ySquared = 0;
    float c = 0; // Y^(2k)/(2k)! of the term last added
    float t = 0; // magnitude of that term
    float partialSum = 0;
    float approximation = 0; // overall sign * partial sum
};
void AddTrigTerm(const TrigReduction& r, TrigTerms& s);
// The power of Y in term i: 2i - 1 for the sine series, 2i - 2 for the cosine series.
int TrigTermPower(const TrigReduction& r, int i);

// The values of the program's own maths routines (those of the formula language), except
// for the exponential: the platform's exp, which does not cut to 0 at -89 as EXP does.
float LibraryLn(float z);  // z > 0
float LibraryExp(float z); // abs(z) <= 89
float LibrarySin(float z); // sign of Z * sin(|Z|)
float LibraryCos(float z); // cos(|Z|)

} // namespace topics::series
