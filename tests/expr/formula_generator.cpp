// Formulas are grown as text by a small random grammar, the shape the compiler accepts.
#include "formula_generator.h"

#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>

namespace exprtest {

namespace {

// Kept as text because the compiler has to read them too, hence forms such as ".5" and "1.". Many
// stand in groups around a guard, such as 32767, 32767.5 and 32768 for ROUND and TRUNC, or 88.7 to
// 90 for EXP.
const char* const Literals[] = {
    "0",         "1",         "2",     "3",      "0.5",          "2.5",       "3.5",
    "10",        "0.1",       "40",    "127",    "128",          "149",       "32767",
    "32767.5",   "32768",     "40000", "88.7",   "88.72",        "88.73",     "89",
    "89.0001",   "90",        "1E19",  "1.7E19", "1.7000001E19", "2E19",      "1E20",
    "1E10",      "1E30",      "1E38",  "3.4E38", "1E39",         "1E-38",     "1E-45",
    "1E-20",     ".5",        "1.",    "0.0001", "12.3",         "100",       "65536",
    "1.5707963", "3.1415927", "0.75",  "7",      "1E5",          "2.7182817", "38",
};

const char* const Functions[] = {"ABS",  "COS", "EXP",   "FRAC", "ARCTAN", "LOG",  "LN",
                                 "SQRT", "SQR", "ROUND", "SIN",  "TAN",    "TRUNC"};

// Repeats are weights: "*", "/" and "^" each come up twice in eight picks on average, "+" and "-"
// once. The guarded operations are thus tried more often.
const char Operators[] = {'+', '-', '*', '/', '^', '^', '*', '/'};

const float Points[] = {
    0.0f,        -0.0f,      1.0f,    -1.0f,   0.5f,     -0.5f,         2.0f,
    -2.0f,       3.0f,       -2.5f,   2.5f,    32767.0f, -32767.0f,     32767.5f,
    -32768.0f,   32768.0f,   88.7f,   88.72f,  88.73f,   89.0f,         -89.0f,
    89.0001f,    88.99f,     -88.99f, 1.7E19f, -1.7E19f, 1.7000001E19f, 1E19f,
    1E38f,       -1E38f,     3.4E38f, 1E-38f,  1.4E-45f, -1E-20f,       1.5707964f,
    -1.5707964f, 3.1415927f, 1E-5f,   10.0f,   0.1f,     100.0f,        1E30f,
};

// N is deduced from the array, so a list can grow without a change here. The distribution includes
// its upper bound, hence N - 1.
template <typename T, std::size_t N> const T& Pick(std::mt19937& rng, const T (&items)[N]) {
    return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng)];
}

bool Chance(std::mt19937& rng, int percent) {
    return std::uniform_int_distribution<int>(0, 99)(rng) < percent;
}

// The longest literal built here has 13 characters, such as 109999.99E-40, which stays within the
// 15 the compiler reads. The first number is 1 to 10, so a built literal never starts with 0.
std::string RandomLiteral(std::mt19937& rng) {
    if (Chance(rng, 75)) {
        return Pick(rng, Literals);
    }
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text = std::to_string(digit(rng) + 1);
    for (int i = std::uniform_int_distribution<int>(0, 4)(rng); i > 0; --i) {
        text += static_cast<char>('0' + digit(rng));
    }
    if (Chance(rng, 50)) {
        text += '.';
        text += std::to_string(digit(rng));
        text += std::to_string(digit(rng));
    }
    if (Chance(rng, 30)) {
        text += Chance(rng, 50) ? "E-" : "E";
        text += std::to_string(std::uniform_int_distribution<int>(0, 40)(rng));
    }
    return text;
}

// Declared ahead because Term and Expression call each other.
std::string Expression(std::mt19937& rng, int depth);

// term = operand | "(" [sign] expression ")" | function "(" expression ")"
std::string Term(std::mt19937& rng, int depth) {
    // At depth 0 only kinds 0 to 4 can be drawn, which are plain operands. Since each nested call
    // passes depth - 1, this is what ends the recursion.
    const int kind = std::uniform_int_distribution<int>(0, depth > 0 ? 9 : 4)(rng);
    switch (kind) {
    case 0:
    case 1:
        return "X";
    case 2:
        return Chance(rng, 70) ? "Y" : "PI";
    case 3:
    case 4:
        return RandomLiteral(rng);
    case 5:
    case 6: {
        // A sign is put only right after "(", because the compiler rejects one after an operator,
        // as in 2*-3.
        std::string sign = Chance(rng, 50) ? (Chance(rng, 75) ? "-" : "+") : "";
        return "(" + sign + Expression(rng, depth - 1) + ")";
    }
    default:
        return std::string(Pick(rng, Functions)) + "(" + Expression(rng, depth - 1) + ")";
    }
}

// expression = term { operator term }
std::string Expression(std::mt19937& rng, int depth) {
    std::string text = Term(rng, depth);
    for (int n = std::uniform_int_distribution<int>(0, 3)(rng); n > 0; --n) {
        text += Pick(rng, Operators);
        text += Term(rng, depth);
    }
    return text;
}

} // namespace

std::string RandomFormula(std::mt19937& rng) {
    std::string text = Chance(rng, 20) ? "-" : "";
    text += Expression(rng, std::uniform_int_distribution<int>(1, 4)(rng));
    // The compiler drops what lies beyond 80 characters, so cutting here keeps the returned text
    // equal to the compiled one. The cut may split a name or lose a ")", and the differential
    // tests skip formulas that do not compile.
    if (text.size() > 80) {
        text.resize(80);
    }
    return text;
}

// Of 20 equally likely kinds, 10 give a listed point, 2 a neighbour of one, 5 a value between -10
// and 10, 2 an arbitrary bit pattern and 1 INF or NaN.
float RandomPoint(std::mt19937& rng) {
    const int kind = std::uniform_int_distribution<int>(0, 19)(rng);
    if (kind < 10) {
        return Pick(rng, Points);
    }
    if (kind < 12) {
        // A neighbour of a listed point, one or a few units in the last place away.
        const float p = Pick(rng, Points);
        const int steps = std::uniform_int_distribution<int>(-3, 3)(rng);
        // Adding a negative step as unsigned wraps round and so subtracts: 1.0f is 0x3F800000, and
        // one step down is 0x3F7FFFFF, the single just below 1. A step down from 0.0f wraps to
        // 0xFFFFFFFF, which is a NaN and still a valid point.
        return std::bit_cast<float>(std::bit_cast<std::uint32_t>(p) +
                                    static_cast<std::uint32_t>(steps));
    }
    if (kind < 17) {
        return std::uniform_real_distribution<float>(-10.0f, 10.0f)(rng);
    }
    if (kind < 19) {
        // The generator yields 32 bits, so any single can come up, including subnormals and NaNs.
        return std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    }
    return Chance(rng, 50) ? std::numeric_limits<float>::infinity()
                           : std::numeric_limits<float>::quiet_NaN();
}

} // namespace exprtest
