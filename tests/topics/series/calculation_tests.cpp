// Calculations through the real program: the reduction lines, the last term's row, the
// approximation and the library value of each function, against the simulation in
// simulation.h, and the known points of each series.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scenario.h"
#include "simulation.h"
#include "support/headless_run.h"
#include "toolkit/format.h"

namespace {
using namespace series_scenario;
namespace sim = series_simulation;
using testing_support::DumpAttr;

constexpr int White = 0x0F;
constexpr int LightMagenta = 0x0D;

// The -1 for the decimals selects the exponent form, which fills 18 cells, as in "
// 0.000000000E+0000". The tests therefore read such a value with a width of 18.
std::string Sci(float v) { return toolkit::FormatReal(v, 18, -1); }
std::string Fix(float v, int width, int decimals) {
    return toolkit::FormatReal(v, width, decimals);
}
// With width 0 the number gets no padding, so its size() is its true length. The expected texts
// and cell counts below are built from that length.
std::string Int(int n, int width = 0) { return toolkit::FormatInt(n, width); }

// The library values, from the exact functions rounded once.
float Ln(float z) { return sim::F(std::log(static_cast<long double>(z))); }
// Unlike Ln, this goes through the simulation's own routine and not through the standard function.
float ExpOf(float z) { return sim::ExpRoutine(z); }

// The cells must hold a number, since std::stod throws otherwise; leading blanks are skipped.
// Reading into a double keeps values near 2E-39, which are subnormal as singles, within the normal
// range.
double ValueAt(const std::string& dump, int col, int row, int width) {
    return std::stod(Cells(dump, col, row, width));
}

TEST(SeriesLn, ReductionTermsAndApproximation) {
    struct Case {
        const char* text;
        float z;
        int terms;
    };
    const Case cases[] = {{"1", 1.0f, 10},
                          {"9.999", 9.999f, 2},
                          {"12.34", 12.34f, 5},
                          {"0.001", 0.001f, 3},
                          {"3E38", 3e38f, 1}};
    for (const Case& c : cases) {
        // The menu item has to be qualified here, because plain Ln would be ambiguous with the
        // function of that name above.
        const auto run = Visit(Calculation(series_scenario::Ln, c.text, std::to_string(c.terms)));
        const std::string done = run.Dump("done");
        // An empty dump ends the whole test, not just this case, before the readers below cut
        // cells out of it.
        ASSERT_NE(done, "") << c.text << run.stderrText;
        const sim::Ln ln = sim::SimulateLn(c.z, c.terms);
        const sim::Row& last = ln.rows.back();
        const std::string e = Int(ln.e);
        // The exponent has four cells from column 33 on, so the padding is 4 minus its length:
        // three blanks after "1", two after "-2". The closing bracket thus stays in column 37.
        EXPECT_EQ(Inside(done, 3, 12), "Ln(Z) = Ln(" + Fix(ln.f, 13, 11) + " * 10^" + e +
                                           std::string(23 - 19 - e.size(), ' ') + ")")
            << c.text;
        EXPECT_EQ(Inside(done, 9, 14), "= Ln(1 + (" + Fix(ln.x, 13, 10) + ")) + " + e + " * Ln(10)")
            << c.text;
        // Cells outside ASCII read as '?', so this pins the place of the X between seven such
        // cells on each side, not which characters they are.
        EXPECT_EQ(Cells(done, 18, 15, 15), "???????X???????") << c.text;
        const std::string i = Int(c.terms);
        // Odd terms are added and even ones subtracted. The width is the three cells of sign and
        // "X^", the slash, and the number twice: term 10 gives "-X^10/10", 8 cells.
        EXPECT_EQ(Cells(done, 17, 17, 2 * static_cast<int>(i.size()) + 4),
                  (c.terms % 2 == 1 ? " X^" : "-X^") + i + "/" + i)
            << c.text;
        EXPECT_EQ(Inside(done, 3, 19), Int(c.terms, 3) + "      " + Sci(last.term) + "       " +
                                           Sci(last.sum) + "     " + Sci(ln.constant))
            << c.text;
        EXPECT_EQ(Inside(done, 12, 21), "Ln(Z) : " + Sci(last.approximation)) << c.text;
        EXPECT_EQ(Inside(done, 3, 22), "Library's :      " + Sci(Ln(c.z))) << c.text;
        EXPECT_EQ(DumpAttr(done, 20, 21), White);
        EXPECT_EQ(DumpAttr(done, 12, 21), LightMagenta);
    }
}

TEST(SeriesLn, KnownPoints) {
    // Ln of 1: F = 0.1, E = 1, X = -0.9 (as singles), converging slowly to 0.
    auto run = Visit(Calculation(series_scenario::Ln, "1", "10"));
    std::string done = run.Dump("done");
    EXPECT_EQ(Cells(done, 14, 12, 20), "0.10000000149 * 10^1");
    EXPECT_EQ(Cells(done, 19, 14, 13), "-0.8999999762");
    // The ten terms add up to about -2.1187; with ln 10, about 2.3026, that leaves 0.1838.
    EXPECT_NEAR(ValueAt(done, 20, 21, 18), 0.18, 0.01);
    EXPECT_EQ(Inside(done, 20, 22), " 0.000000000E+0000");

    // Ln of 9.999: X is about -0.0001, so two terms agree with the library to about seven
    // digits.
    run = Visit(Calculation(series_scenario::Ln, "9.999", "2"));
    done = run.Dump("done");
    EXPECT_NEAR(ValueAt(done, 19, 14, 13), -0.0001, 1e-6);
    // The tolerance is relative: one millionth of the result, which is about 2.30248.
    EXPECT_NEAR(ValueAt(done, 20, 21, 18), ValueAt(done, 20, 22, 18), 2.30248 * 1e-6);

    // Ln of 0.001: E = -2 and F the single nearest 0.1000000047, which shows as below.
    run = Visit(Calculation(series_scenario::Ln, "0.001", "1"));
    done = run.Dump("done");
    EXPECT_EQ(Inside(done, 14, 12), "0.10000000149 * 10^-2  )");
    EXPECT_EQ(Inside(done, 37, 14), "-2 * Ln(10)");
}

TEST(SeriesExp, ReductionTermsAndApproximation) {
    struct Case {
        const char* text;
        float z;
        int terms;
        const char* reduced; // N and F on row 12, worked by hand
    };
    // N is the integer nearest to Z, and F is Z - N: 12.78 gives 13 and -0.22, -88.6 gives -89 and
    // 0.4. The digits after that, as in -0.22000026703, come from Z being held as a single.
    const Case cases[] = {
        {"2.5", 2.5f, 8, "   2 +  0.50000000000"}, // a tie goes to the even N
        {"3.5", 3.5f, 8, "   4 + -0.50000000000"},
        {"-2.5", -2.5f, 8, "  -2 + -0.50000000000"},
        {"12.78", 12.78f, 12, "  13 + -0.22000026703"},
        {"-89", -89.0f, 3, " -89 +  0.00000000000"},
        {"0.3", 0.3f, 1, "   0 +  0.30000001192"},
        {"-88.6", -88.6f, 6, " -89 +  0.40000152588"},
    };
    for (const Case& c : cases) {
        const auto run = Visit(Calculation(series_scenario::Exp, c.text, std::to_string(c.terms)));
        const std::string done = run.Dump("done");
        ASSERT_NE(done, "") << c.text << run.stderrText;
        const sim::Exp e = sim::SimulateExp(c.z, c.terms);
        const sim::Row& last = e.rows.back();
        // This text does not depend on the simulation, so a reduction error that the program and
        // the simulation had in common would still show here. The next check covers the whole row.
        EXPECT_EQ(Cells(done, 16, 12, 21), c.reduced) << c.text;
        EXPECT_EQ(Inside(done, 3, 12),
                  "Exp(Z) = Exp(" + Int(e.n, 4) + " + " + Fix(e.f, 14, 11) + ")")
            << c.text;
        EXPECT_EQ(Inside(done, 10, 14),
                  "= Exp(" + Int(e.n, 4) + ") * Exp(" + Fix(e.f, 14, 11) + ")")
            << c.text;
        EXPECT_EQ(Cells(done, 28, 15, 14), "???????X??????") << c.text;
        // The series starts at X^0, so the last power is one less than the number of terms: 8
        // terms end with X^7/(7!).
        const std::string k = Int(c.terms - 1);
        if (c.terms == 1) {
            EXPECT_EQ(Cells(done, 16, 17, 5), "????1") << c.text; // only the "1" over the line
        } else {
            EXPECT_EQ(Cells(done, 16, 17, 6 + 2 * static_cast<int>(k.size())),
                      "X^" + k + "/(" + k + "!)")
                << c.text;
        }
        // The columns are the term number, the term, exp(N) and the sum. With these widths exp(N)
        // starts at column 36 and the sum at column 58; the next test reads column 36 directly.
        EXPECT_EQ(Inside(done, 3, 19), Int(c.terms, 3) + "      " + Sci(last.term) + "      " +
                                           Sci(e.expN) + "    " + Sci(last.sum))
            << c.text;
        EXPECT_EQ(Inside(done, 11, 21), "Exp(Z) : " + Sci(last.approximation)) << c.text;
        EXPECT_EQ(Inside(done, 20, 22), Sci(ExpOf(c.z))) << c.text;
    }
}

TEST(SeriesExp, OneTermIsExpNAndTheEdgesOfTheSingleRange) {
    auto run = Visit(Calculation(series_scenario::Exp, "2.3", "1"));
    std::string done = run.Dump("done");
    // 2.3 reduces to N = 2, and the single term is 1, so the approximation is exp(2) times 1
    // whatever F is.
    EXPECT_EQ(Inside(done, 20, 21), Sci(ExpOf(2.0f)));
    EXPECT_EQ(Inside(done, 36, 19), Sci(ExpOf(2.0f)) + "    " + Sci(1.0f));

    // 89 passes the check, but exp(89) and exp(Z) exceed the single range.
    run = Visit(Calculation(series_scenario::Exp, "89", "3"));
    done = run.Dump("done");
    // Exp(89) is about 4.5E38 and the largest single about 3.4E38. Exp(N), the approximation and
    // the library value all show INF right-aligned in 18 cells, and the calculation still reaches
    // its closing prompt.
    EXPECT_EQ(Cells(done, 36, 19, 18), "               INF");
    EXPECT_EQ(Cells(done, 20, 21, 18), "               INF");
    EXPECT_EQ(Cells(done, 20, 22, 18), "               INF");
    EXPECT_EQ(RowFrom(done, 1, 25), "Press any key to return...");

    // exp(-89) is a subnormal single, not 0: six terms of exp(0.4) bring the approximation to
    // the library's exp(-88.6), about 3.3E-39, to five digits (what is left of a single there).
    run = Visit(Calculation(series_scenario::Exp, "-88.6", "6"));
    done = run.Dump("done");
    // Subnormal singles lie about 1.4E-45 apart, so 1E-43 allows some 70 steps.
    EXPECT_NEAR(ValueAt(done, 36, 19, 18), 2.2273e-39, 1e-43);
    EXPECT_NEAR(ValueAt(done, 20, 22, 18), 3.3228e-39, 1e-43);
    EXPECT_NEAR(ValueAt(done, 20, 21, 18), ValueAt(done, 20, 22, 18), 1e-43);
}

TEST(SeriesSinCos, ReductionTermsAndApproximation) {
    struct Case {
        int item;
        const char* text;
        float z;
        int terms;
        const char* series; // row 14, worked by hand: sign and series of the reduced argument
    };
    // For -7, |Z| less two half periods leaves about 0.717, below pi/4, so the sine series stays
    // and only the argument's sign remains. 1.5707964 lies just above pi/2: the fold turns the
    // cosine's sign, and the rest, almost 0, goes to the sine series.
    const Case cases[] = {
        {Sin, "0", 0.0f, 3, "=  Sin("},           {Sin, "-1", -1.0f, 6, "= -Cos("},
        {Sin, "4", 4.0f, 6, "= -Cos("},           {Cos, "4", 4.0f, 6, "= -Sin("},
        {Cos, "3", 3.0f, 6, "= -Cos("},           {Cos, "1.5707964", 1.5707964f, 4, "= -Sin("},
        {Sin, "100000", 100000.0f, 4, "=  Sin("}, {Cos, "-0.5", -0.5f, 5, "=  Cos("},
        {Sin, "-7", -7.0f, 5, "= -Sin("},
    };
    for (const Case& c : cases) {
        const bool sine = c.item == Sin;
        const auto run = Visit(Calculation(c.item, c.text, std::to_string(c.terms)));
        const std::string done = run.Dump("done");
        ASSERT_NE(done, "") << c.text << run.stderrText;
        const sim::Trig t = sim::SimulateTrig(sine, c.z, c.terms);
        const sim::Row& last = t.rows.back();
        const std::string name = sine ? "Sin" : "Cos";
        // The '?' before the bracket is one cell outside ASCII, standing after the number of half
        // periods.
        EXPECT_EQ(Inside(done, 3, 12),
                  name + "(Z) = " + name + "(" + Fix(t.r, 14, 11) + " + " + Int(t.n) + " ?)")
            << name << " " << c.text;
        EXPECT_EQ(Inside(done, 10, 14), c.series + Fix(t.y, 14, 11) + ")") << name << " " << c.text;
        EXPECT_EQ(Cells(done, 17, 15, 14), "???????X??????") << c.text;
        EXPECT_EQ(Cells(done, 60, 17, 6), t.sineSeries ? "Sin(X)" : "Cos(X)") << c.text;
        // The powers follow the series used, not the function chosen. Sin of -1 runs on the cosine
        // series, so its sixth term has X^10, where a sine series would have X^11.
        const std::string k = Int(t.sineSeries ? 2 * c.terms - 1 : 2 * c.terms - 2);
        EXPECT_EQ(Cells(done, 29, 17, 7 + 2 * static_cast<int>(k.size())),
                  (c.terms % 2 == 1 ? " X^" : "-X^") + k + "/(" + k + "!)")
            << name << " " << c.text;
        EXPECT_EQ(Inside(done, 10, 19),
                  Int(c.terms, 3) + "            " + Sci(last.term) + "           " + Sci(last.sum))
            << name << " " << c.text;
        // The results of sine and cosine are in fixed form, 14 cells with 11 decimals, while the
        // term and the sum in row 19 keep the exponent form.
        EXPECT_EQ(Inside(done, 11, 21), name + "(Z) : " + Fix(last.approximation, 14, 11))
            << name << " " << c.text;
        // The library value is taken from |Z|. The sine is odd, so it gets the sign of Z back; the
        // cosine is even and needs none.
        const long double a = std::fabs(static_cast<long double>(c.z));
        const float library = sine ? sim::F((c.z < 0 ? -1 : 1) * std::sin(a)) : sim::F(std::cos(a));
        EXPECT_EQ(Inside(done, 20, 22), Fix(library, 14, 11)) << name << " " << c.text;
    }
}

TEST(SeriesSinCos, KnownPoints) {
    auto run = Visit(Calculation(Sin, "0", "4"));
    std::string done = run.Dump("done");
    // The zero must show without a minus sign, which a comparison by value would not notice.
    EXPECT_EQ(Inside(done, 20, 21), " 0.00000000000");
    EXPECT_EQ(Cells(done, 25, 19, 18), " 0.000000000E+0000");

    run = Visit(Calculation(Sin, "-1", "6"));
    done = run.Dump("done");
    EXPECT_EQ(Cells(done, 16, 12, 20), " 1.00000000000 + 0 ?"); // no fold, no half period
    EXPECT_NEAR(ValueAt(done, 17, 14, 14), 0.5707963, 1e-7);    // pi/2 - 1
    EXPECT_NEAR(ValueAt(done, 20, 21, 14), -0.84147, 1e-5);

    run = Visit(Calculation(Cos, "3", "6"));
    done = run.Dump("done");
    EXPECT_NEAR(ValueAt(done, 17, 14, 14), 0.1415927, 1e-7); // pi - 3
    EXPECT_NEAR(ValueAt(done, 20, 21, 14), -0.98999, 1e-5);

    run = Visit(Calculation(Cos, "1.5707964", "4"));
    done = run.Dump("done");
    // The argument is the single just above pi/2, so the cosine is a tiny negative number, about
    // -4E-8, and not exactly 0.
    EXPECT_NEAR(ValueAt(done, 20, 21, 14), 0.0, 1e-6);
}

} // namespace
