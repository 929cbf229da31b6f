// The reductions and recurrences of the four series in single precision, each value formed
// in extended precision and rounded once when stored.
#include "topics/series/maths.h"

#include <cassert>
#include <cmath>
#include <string>

#include "expr/arith.h"
#include "platform/extended.h"
#include "toolkit/format.h"

namespace topics::series {

namespace {
using platform::Extended;

// Shrinks an argument into a reduction record, then builds the matching series one term per call
// from that record and a running state. Each Add function needs a state that began with its
// default values and the same reduction on every call, because it continues from the stored power,
// factor and sign. The constants are Extended, so a product with them is rounded to a float just
// once, in Single.
constexpr Extended Ln10 = 2.302585092994045684017991454684364208L;
constexpr Extended Pi = 3.141592653589793238462643383279502884L;
constexpr Extended HalfPi = Pi / 2;
constexpr Extended QuarterPi = Pi / 4;

float Single(Extended v) { return static_cast<float>(v); }

// The ten-digit scientific text " d.dddddddddE+eeee": its ten digits as an integer and its
// exponent.
void MantissaAndExponent(float z, long long& digits, int& exponent) {
    // Character 0 is skipped, so a sign would be lost. For 250 the text is " 2.500000000E+0002",
    // giving digits 2500000000 and exponent 2; ten digits can pass the range of a 32-bit int.
    const std::string text = toolkit::FormatReal(z, 18, -1);
    assert(text.size() == 18 && text[2] == '.' && text[12] == 'E');
    digits = text[1] - '0';
    for (std::size_t at = 3; at < 12; ++at) {
        digits = digits * 10 + (text[at] - '0');
    }
    exponent = std::stoi(text.substr(14));
    if (text[13] == '-') {
        exponent = -exponent;
    }
}

// Removing one pi negates both sine and cosine, so an odd n flips the sign. For z = -4: a = 4, n =
// 1, r = 0.8584, paritySign = -1.
TrigReduction ReduceHalfPeriods(float z) {
    TrigReduction r;
    r.a = std::fabs(z);
    r.n = static_cast<int>(std::trunc(static_cast<Extended>(r.a) / Pi));
    r.r = Single(r.a - r.n * Pi);
    r.y = r.r;
    r.paritySign = r.n % 2 != 0 ? -1 : 1;
    return r;
}
} // namespace

LnReduction ReduceLn(float z) {
    long long digits = 0;
    int exponent = 0;
    MantissaAndExponent(z, digits, exponent);
    LnReduction r;
    r.f = Single(static_cast<Extended>(digits) / 1e10L); // the mantissa over 10
    // Dividing by 1e10 instead of 1e9 moves one power of ten here: 250 gives f = 0.25, e = 3, x =
    // -0.75.
    r.e = exponent + 1;
    r.x = Single(static_cast<Extended>(r.f) - 1);
    r.constant = Single(r.e * Ln10);
    return r;
}

void AddLnTerm(const LnReduction& r, LnTerms& s) {
    ++s.i;
    // The sign starts at -1, so the first term counts as positive: x = -0.75 adds -0.75, then
    // -0.5625 / 2 = -0.28125.
    s.sign = -s.sign;
    s.power = Single(static_cast<Extended>(s.power) * r.x);
    s.term = Single(s.sign * static_cast<Extended>(s.power) / s.i);
    s.partialSum = Single(static_cast<Extended>(s.partialSum) + s.term);
    s.approximation = Single(static_cast<Extended>(s.partialSum) + r.constant);
}

ExpReduction ReduceExp(float z) {
    ExpReduction r;
    // Rounding to nearest keeps abs(f) within 0.5, so the terms shrink fast; 2.5 gives n = 2, f =
    // 0.5.
    r.n = static_cast<int>(expr::RoundHalfEven(z).value);
    r.f = Single(static_cast<Extended>(z) - r.n);
    r.expN = LibraryExp(static_cast<float>(r.n));
    return r;
}

void AddExpTerm(const ExpReduction& r, ExpTerms& s) {
    if (s.i == 0) {
        s.term = 1;
        s.partialSum = 1;
    } else {
        s.term = Single(static_cast<Extended>(s.term) * r.f / s.i);
        s.partialSum = Single(static_cast<Extended>(s.partialSum) + s.term);
    }
    // Raised last, since the division above needs the number of terms already added: f = 0.5
    // yields 1, 0.5, 0.125.
    ++s.i;
    s.approximation = Single(static_cast<Extended>(r.expN) * s.partialSum);
}

TrigReduction ReduceSin(float z) {
    TrigReduction r = ReduceHalfPeriods(z);
    r.zSign = z < 0 ? -1 : 1;
    if (r.y > HalfPi) {
        r.y = Single(Pi - r.y); // sin(pi - y) = sin y
    }
    // For z = -4, y = 0.8584 is not below pi/4, so it becomes 0.7124 in the cosine series; both
    // minus signs cancel, giving 0.7568.
    r.sineSeries = r.y < QuarterPi;
    if (!r.sineSeries) {
        r.y = Single(HalfPi - r.y); // sin y = cos(pi/2 - y)
    }
    r.overallSign = r.zSign * r.paritySign;
    return r;
}

TrigReduction ReduceCos(float z) {
    TrigReduction r = ReduceHalfPeriods(z);
    if (r.y > HalfPi) {
        r.y = Single(Pi - r.y); // cos(pi - y) = -cos y
        r.foldSign = -1;
    }
    // The reverse of the choice in ReduceSin. For z = 2, y folds to 1.1416, then becomes 0.4292 in
    // the sine series with overall sign -1, giving -0.4161.
    r.sineSeries = !(r.y < QuarterPi);
    if (r.sineSeries) {
        r.y = Single(HalfPi - r.y); // cos y = sin(pi/2 - y)
    }
    r.overallSign = r.paritySign * r.foldSign;
    return r;
}

void AddTrigTerm(const TrigReduction& r, TrigTerms& s) {
    s.termSign = -s.termSign;
    if (s.i == 0) {
        s.ySquared = Single(static_cast<Extended>(r.y) * r.y);
        s.c = 1;
    } else {
        const long twoI = 2L * s.i;
        // Both series share this even-power factor. With y = 0.5 the second call makes c = 0.25 /
        // 1 / 2 = 0.125, and the sine term is 0.125 * 0.5 / 3 = 0.0208.
        s.c = Single(static_cast<Extended>(s.c) * s.ySquared / (twoI - 1) / twoI);
    }
    s.t = r.sineSeries ? Single(static_cast<Extended>(s.c) * r.y / (2L * s.i + 1)) : s.c;
    s.partialSum =
        Single(static_cast<Extended>(s.partialSum) + s.termSign * static_cast<Extended>(s.t));
    s.approximation = Single(r.overallSign * static_cast<Extended>(s.partialSum));
    ++s.i;
}

int TrigTermPower(const TrigReduction& r, int i) { return r.sineSeries ? 2 * i - 1 : 2 * i - 2; }

float LibraryLn(float z) { return expr::NaturalLog(z).value; }

float LibraryExp(float z) { return Single(std::exp(static_cast<Extended>(z))); }

float LibrarySin(float z) {
    const float s = expr::Sine(std::fabs(z)).value;
    return z < 0 ? -s : s;
}

float LibraryCos(float z) { return expr::Cosine(std::fabs(z)).value; }

} // namespace topics::series
