// K-shell and total internal-conversion coefficients and the K binding energy,
// without widgets.
#include "calculators/physics/conversion.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <limits>
#include <numeric>

using physics::Multipolarity;

namespace {

// Quiet NaN for the rows that feed a non-number as Z or E, to pin what the calculators do with
// input no field would produce.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The six coefficients as the pages write them, E1 to M3.
QStringList texts(const physics::PerMultipolarity &alpha)
{
    // Formats each of the six coefficients, E1 E2 E3 M1 M2 M3, with "%7.3e". This is four
    // significant digits, so two values that differ past the fourth digit give the same text.
    // Infinity and NaN come out right-justified to a width of 7.
    QStringList t;
    for (double a : alpha)
        t << QString::asprintf("%7.3e", a);
    return t;
}

// Compares the texts with the expected ones; "*" stands for a value not given,
// "inf" and "nan" for the formatter's texts padded to the field width of 7.
void compareTexts(const physics::PerMultipolarity &alpha, const QString &expected)
{
    // The expected string must use single spaces between entries. A wrong count fails the QCOMPARE
    // before any value is read, and the helper returns.
    QStringList want = expected.split(' ');
    QCOMPARE(want.size(), physics::MultipolarityCount);
    const QStringList got = texts(alpha);
    for (int m = 0; m < physics::MultipolarityCount; ++m) {
        // With "%7.3e", "inf" is padded to "    inf", which is three letters plus four spaces to
        // reach width 7. The expected data writes the bare word, and the padding is added here so
        // the two texts can be compared.
        if (want[m] == "inf" || want[m] == "nan")
            want[m] = "    " + want[m];
        if (want[m] != "*")
            QCOMPARE(got[m], want[m]);
    }
}

// Joins the names whose flag is set, in the order the pairs are given, with single spaces. It
// gives the empty string when no flag is set. The expected warnings in the data tables must list
// names in that same order, e.g. "range acc" and never "acc range".
QString shown(std::initializer_list<std::pair<bool, const char *>> warnings)
{
    QStringList names;
    for (const auto &[on, name] : warnings) {
        if (on)
            names << name;
    }
    return names.join(' ');
}

// Sums every entry of each row, the leading Z included, and compares the sum with the expected
// one. A single mistyped coefficient shifts the sum well beyond the tolerance. The table must have
// exactly as many rows as there are sums.
template <class Table>
void compareRowSums(const Table &table, const std::vector<double> &sums)
{
    QCOMPARE(table.size(), sums.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double sum = std::accumulate(table[i].begin(), table[i].end(), 0.0);
        // The tolerance is relative, 1e-9 of the expected sum. An expected sum of zero would
        // demand an exact match.
        if (std::abs(sum - sums[i]) > 1e-9 * std::abs(sums[i]))
            QFAIL(qPrintable(QString("row %1 sums to %2, not %3").arg(i).arg(sum, 0, 'g', 17).arg(sums[i])));
    }
}

// a and b interpolated with the weight w in their logarithms.
double logLinear(double a, double b, double w)
{
    // Weight 0 returns a and weight 1 returns b. Both must be positive, since the logarithm of
    // zero or a negative value would not give a usable result.
    return std::exp(std::log(a) + (std::log(b) - std::log(a)) * w);
}

// Six coefficients E1 to M3 against the expected ones, relative difference at most 1e-9.
void compareValues(const physics::PerMultipolarity &alpha, const QString &expected)
{
    const QStringList want = expected.split(' ');
    QCOMPARE(want.size(), physics::MultipolarityCount);
    for (int m = 0; m < physics::MultipolarityCount; ++m) {
        const double w = want[m].toDouble();
        // The check is relative to the expected value. The failure message prints the computed
        // value to 13 significant digits so it can be set beside the 12-digit reference.
        QVERIFY2(std::abs(alpha[m] - w) <= 1e-9 * std::abs(w),
                 qPrintable(QString("multipolarity %1: %2 against %3").arg(m).arg(alpha[m], 0, 'g', 13).arg(want[m])));
    }
}

} // namespace

// Qt Test fixture for the conversion calculators. Each slot ending in _data fills a table of named
// rows, and the slot of the same name without the suffix runs once per row, reading the columns
// with QFETCH or QTEST.
class ConversionTest : public QObject
{
    Q_OBJECT

private slots:
    void kBinding_data();
    void kBinding();
    void kShell_data();
    void kShell();
    void kShellTableRows();
    void kShellReferenceRows_data();
    void kShellReferenceRows();
    void kShellBetweenRows_data();
    void kShellBetweenRows();
    void kShellOrderedInEnergyAndZ();
    void total_data();
    void total();
    void totalTableRows();
    void totalReferenceRows_data();
    void totalReferenceRows();
    void totalBetweenRows_data();
    void totalBetweenRows();
    void totalOrderedInEnergyAndZ();
    void totalE3PowerStep();
};

// Each row gives its own printf format, so the fit is checked to a different number of decimals
// per element. The rows labelled lower and upper form sit at Z 50 and 51, on either side of the
// change of form the labels name.
void ConversionTest::kBinding_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Z 45") << 45.0 << "%.4f" << "23.2085";
    QTest::newRow("Z 50, lower form") << 50.0 << "%.5f" << "29.13166";
    QTest::newRow("Z 51, upper form") << 51.0 << "%.5f" << "30.45879";
    QTest::newRow("Z 70") << 70.0 << "%.2f" << "61.33";
    // The Z 80 value, 83.098464 keV, is the K binding energy that the kShell rows at E 83 and E 84
    // straddle.
    QTest::newRow("Z 80") << 80.0 << "%.6f" << "83.098464";
    QTest::newRow("Z 95") << 95.0 << "%.2f" << "125.02";
    QTest::newRow("Z 140") << 140.0 << "%.2f" << "345.67";
    // The five-digit constant 0.0068033 (six digits would give 0.0322 - 0.00680333 + ...).
    QTest::newRow("Z 1, five-digit constants") << 1.0 << "%.10f" << "0.0339776834";
}

void ConversionTest::kBinding()
{
    QFETCH(double, Z);
    QFETCH(QString, format);
    // The fitted energy is compared as formatted text, so the row passes only if it rounds to
    // exactly the expected digits in that format.
    QTEST(QString::asprintf(qPrintable(format), physics::KBindingEnergyFit(Z)), "expected");
}

// The alpha column is compared as "%7.3e" text, with "*" leaving a coefficient unchecked. The
// warnings column is the joined names of the set flags, in the order range, edge, acc, accE3.
void ConversionTest::kShell_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("alpha");    // E1 E2 E3 M1 M2 M3, "%7.3e"
    QTest::addColumn<QString>("warnings"); // the warnings shown

    // The default inputs, with no warning expected.
    QTest::newRow("defaults Z 45, E 7200") << 45.0 << 7200.0
        << "1.978e-05 2.548e-05 3.349e-05 2.425e-05 3.452e-05 4.581e-05" << "";
    QTest::newRow("reference Z 30, E 1000") << 30.0 << 1000.0
        << "1.164e-04 2.691e-04 5.629e-04 2.268e-04 5.148e-04 1.080e-03" << "";
    QTest::newRow("reference Z 50 closes rows 40-50") << 50.0 << 1000.0
        << "4.830e-04 1.129e-03 2.350e-03 1.383e-03 3.350e-03 6.968e-03" << "";
    // Below 220 keV, E2 and E3 come from interpolation in Z^2. kShellBetweenRows shows that the
    // logarithmic rule would instead give 1.040e+00 and 6.967e+00 for these two values.
    QTest::newRow("below 220 keV E2, E3 in Z^2") << 45.0 << 100.0
        << "1.271e-01 1.033e+00 6.961e+00 3.073e-01 3.002e+00 2.414e+01" << "";
    // The pair at 219.99 and 220 keV pins the switch from the low-energy to the high-energy
    // coefficient sets. All six values move in the fourth digit across that step.
    QTest::newRow("Z 60, E 219.99 low set") << 60.0 << 219.99
        << "2.607e-02 1.077e-01 3.872e-01 1.370e-01 6.834e-01 2.853e+00" << "";
    QTest::newRow("Z 60, E 220 high set") << 60.0 << 220.0
        << "2.615e-02 1.080e-01 3.925e-01 1.364e-01 6.819e-01 2.864e+00" << "";
    QTest::newRow("above Z 90 extrapolates 80-90") << 92.0 << 500.0
        << "1.107e-02 2.921e-02 7.238e-02 2.177e-01 5.218e-01 1.058e+00" << "";
    // The fit gives B(K) = 83.098 keV for Z 80, so 83 keV is below the edge and sets "edge", while
    // 84 keV just above it clears the flag. "acc" stays set in both rows.
    QTest::newRow("Z 80, E 83 below B(K)") << 80.0 << 83.0 << "* * * * * *" << "edge acc";
    QTest::newRow("Z 80, E 84 above B(K)") << 80.0 << 84.0 << "* * * * * *" << "acc";
    // Z 24 and Z 96 set "range", while Z 25 and Z 95 do not, so the accepted range is 25 to 95
    // inclusive. Even outside the range, E1 is still computed and pinned here.
    QTest::newRow("Z 24 outside") << 24.0 << 200.0 << "3.923e-03 * * * * *" << "range";
    QTest::newRow("Z 25 inside") << 25.0 << 200.0 << "* * * * * *" << "";
    QTest::newRow("Z 95 inside") << 95.0 << 200.0 << "* * * * * *" << "";
    QTest::newRow("Z 96 outside") << 96.0 << 200.0 << "* * * * * *" << "range";
    // At Z 80, the rows pin the accuracy flags. "acc" holds through 109.9 keV, "accE3" alone from
    // 110 keV to at least 140 keV, and neither at 150 keV.
    QTest::newRow("Z 80, E 100") << 80.0 << 100.0 << "* * * * * *" << "acc";
    QTest::newRow("Z 80, E 109.9") << 80.0 << 109.9 << "* * * * * *" << "acc";
    QTest::newRow("Z 80, E 110") << 80.0 << 110.0 << "* * * * * *" << "accE3";
    QTest::newRow("Z 80, E 140") << 80.0 << 140.0 << "* * * * * *" << "accE3";
    QTest::newRow("Z 80, E 150") << 80.0 << 150.0 << "* * * * * *" << "";
    // The "acc" flag stops at 70 keV for both Z 45 and Z 60. It is still set at 69.9 and 69 keV
    // respectively.
    QTest::newRow("Z 45, E 69.9") << 45.0 << 69.9 << "* * * * * *" << "acc";
    QTest::newRow("Z 45, E 70") << 45.0 << 70.0 << "* * * * * *" << "";
    QTest::newRow("Z 60, E 69") << 60.0 << 69.0 << "* * * * * *" << "acc";
    QTest::newRow("Z 60, E 70") << 60.0 << 70.0 << "* * * * * *" << "";
    // Z 0 gives the same six values as the NaN row below, consistent with both being treated as Z
    // 1. It is flagged as out of range.
    QTest::newRow("Z 0 counts as 1") << 0.0 << 7200.0
        << "1.110e-09 1.051e-09 8.990e-10 1.136e-09 6.070e-10 5.213e-10" << "range";
    // An energy of 0, treated as 1e-8 keV per the row name, drives every coefficient to infinity.
    // The result is also flagged as below the K edge and of low accuracy.
    QTest::newRow("E 0 counts as 1e-8 keV: overflow") << 45.0 << 0.0 << "inf inf inf inf inf inf" << "edge acc";
    // Outside the table, linear interpolation in Z^2 can go negative. The rows pin E3 at Z 100 and
    // E2 at Z 1 as negative numbers rather than clamped ones.
    QTest::newRow("Z^2 interpolation negative above 90") << 100.0 << 149.0 << "* * -8.254e-02 * * *" << "range acc";
    QTest::newRow("Z^2 interpolation negative below 30") << 1.0 << 200.0 << "* -1.013e-03 * * * *" << "range";
    // Inputs that never come from a field: the bounds and the last row pair hold.
    QTest::newRow("NaN Z counts as 1") << NaN << 7200.0
        << "1.110e-09 1.051e-09 8.990e-10 1.136e-09 6.070e-10 5.213e-10" << "range";
    // A NaN energy behaves like the zero-energy row: every coefficient is infinite and the same
    // two flags are set.
    QTest::newRow("NaN E counts as 1e-8 keV") << 45.0 << NaN << "inf inf inf inf inf inf" << "edge acc";
}

void ConversionTest::kShell()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QString, alpha);
    // kConversion returns the six K-shell coefficients in alphaK, together with four warning
    // flags.
    const auto r = physics::kConversion(Z, E);
    compareTexts(r.alphaK, alpha);
    // The pairs are listed in the same order the expected warning strings use.
    QTEST(shown({{r.zOutsideRange, "range"}, {r.belowKEdge, "edge"}, {r.lowAccuracyE2E3M3, "acc"},
                 {r.lowAccuracyE3, "accE3"}}),
          "warnings");
}

void ConversionTest::kShellTableRows()
{
    // ICCKTable28 has seven rows. Each row holds Z in column 0 followed by 60 coefficients in
    // columns 1 to 60.
    const auto &t = physics::ICCKTable28;
    // Sums of the published rows (Z and its 60 coefficients): a mistyped digit fails.
    compareRowSums(t, {177.916974949, 178.88422312, 201.10017462, 163.785553926, 161.57262988, 195.13624167,
                       174.86846864});
    // The rows are the reference elements Z 30, 40, ..., 90, in ascending order.
    for (std::size_t i = 0; i < t.size(); ++i)
        QCOMPARE(t[i][0], 30.0 + 10.0 * i);
    // The corners of the table.
    QCOMPARE(t[0][1], 7.2791);
    // The first and last coefficient of the first and last rows. They catch a row or column shift
    // that leaves the sums intact.
    QCOMPARE(t[0][60], -0.0072338);
    QCOMPARE(t[6][1], 6.82468);
    QCOMPARE(t[6][60], -0.0137939);
}

// The values below are the fits of the printed table evaluated in 40-digit
// decimal arithmetic. At a reference element the result is that element's own
// fit: 100 keV reads every row's low-energy sets, 1000 keV its high-energy sets.
void ConversionTest::kShellReferenceRows_data()
{
    // At a reference Z the interpolation weight leaves that row's fit alone. Checking all seven
    // rows at both energies covers each coefficient set of the table.
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("alpha"); // E1 E2 E3 M1 M2 M3
    QTest::newRow("Z 30, E 100, low set") << 30.0 << 100.0 << "0.053738006082 0.578898100506 5.1749312703 0.0552980927759 0.566468259218 5.46370274998";
    QTest::newRow("Z 30, E 1000, high set") << 30.0 << 1000.0 << "0.000116374688214 0.000269124866694 0.000562910822106 0.000226780362153 0.000514795978714 0.00108031997303";
    QTest::newRow("Z 40, E 100, low set") << 40.0 << 100.0 << "0.100250343986 0.918300433815 6.90798647818 0.180146822148 1.80496470944 15.6785559409";
    QTest::newRow("Z 40, E 1000, high set") << 40.0 << 1000.0 << "0.000258859331684 0.000600109141334 0.00125347404182 0.000602350731104 0.00141998962083 0.00297105614166";
    QTest::newRow("Z 50, E 100, low set") << 50.0 << 100.0 << "0.157146962615 1.16152048147 7.0201430689 0.495540350676 4.73156382706 35.5068000695";
    QTest::newRow("Z 50, E 1000, high set") << 50.0 << 1000.0 << "0.000483036594522 0.00112924355493 0.00235017995032 0.00138287539042 0.00334987350616 0.00696777481168";
    QTest::newRow("Z 60, E 100, low set") << 60.0 << 100.0 << "0.219937127069 1.19320406618 5.19210582649 1.23084225144 10.9290035706 64.7431502755";
    QTest::newRow("Z 60, E 1000, high set") << 60.0 << 1000.0 << "0.000812854764624 0.00191728997549 0.0040049317648 0.00297406724719 0.00730560424848 0.0149088403419";
    QTest::newRow("Z 70, E 100, low set") << 70.0 << 100.0 << "0.282864458713 1.00576459479 2.75949176468 2.92256736294 22.9263968321 96.7494225984";
    QTest::newRow("Z 70, E 1000, high set") << 70.0 << 1000.0 << "0.00128161294475 0.00309973098713 0.0065426270445 0.0062690492306 0.0152982283314 0.0302709455808";
    QTest::newRow("Z 80, E 100, low set") << 80.0 << 100.0 << "0.33801168568 0.659111410768 0.996357724535 6.83185664614 45.358160445 111.578238288";
    QTest::newRow("Z 80, E 1000, high set") << 80.0 << 1000.0 << "0.00194317265207 0.00487735650466 0.010608023444 0.0133293739617 0.0315318113834 0.0594328961615";
    QTest::newRow("Z 90, E 100, low set") << 90.0 << 100.0 << "0.379254925926 0.3020204914 0.215640521523 16.0296604231 83.2397144687 122.725048145";
    QTest::newRow("Z 90, E 1000, high set") << 90.0 << 1000.0 << "0.00286557102518 0.00775691697496 0.0173278855324 0.0298775502358 0.0651679216851 0.114660899337";
}

void ConversionTest::kShellReferenceRows()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QString, alpha);
    // Every coefficient must match to a relative 1e-9, far tighter than the four-digit text checks
    // in kShell.
    compareValues(physics::kConversion(Z, E).alphaK, alpha);
}

// Between two reference elements: ln alpha linear in ln Z, or (E2 and E3
// below 220 keV) alpha linear in Z^2; values in decimal arithmetic as above.
void ConversionTest::kShellBetweenRows_data()
{
    // Non-reference Z values in each decade, tested at 100 keV and at 1000 keV. Only the 100 keV
    // rows exercise the Z^2 rule for E2 and E3.
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("alpha"); // E1 E2 E3 M1 M2 M3
    QTest::newRow("Z 33, E 100") << 33.0 << 100.0 << "0.0660693546273 0.6705367305 5.64285617643 0.0817789163025 0.831607765827 7.74754776383";
    QTest::newRow("Z 45, E 100") << 45.0 << 100.0 << "0.127095430125 1.03315434521 6.96094931268 0.307315941666 3.00183467076 24.1373989684";
    QTest::newRow("Z 58.5, E 100") << 58.5 << 100.0 << "0.20990631846 1.18808428692 5.48750002634 1.08476130496 9.72955895039 59.5616611325";
    QTest::newRow("Z 77, E 100") << 77.0 << 100.0 << "0.321211117312 0.76796051055 1.54998181314 5.35775757444 37.3111561704 107.115597293";
    QTest::newRow("Z 33, E 1000") << 33.0 << 1000.0 << "0.000151666262087 0.000351025888032 0.000733881455242 0.000313443390591 0.000720483762849 0.00151047504621";
    QTest::newRow("Z 45, E 1000") << 45.0 << 1000.0 << "0.000359801487356 0.000837821129632 0.00174665391724 0.000934034521099 0.00223373781279 0.00465914934311";
    QTest::newRow("Z 58.5, E 1000") << 58.5 << 1000.0 << "0.000756180084143 0.00178140661101 0.00371919590799 0.00267404842131 0.00655591196074 0.013414371918";
    QTest::newRow("Z 77, E 1000") << 77.0 << 1000.0 << "0.0017249373293 0.00428387067147 0.00923759754438 0.0107408144111 0.025635430861 0.0489959404751";
}

void ConversionTest::kShellBetweenRows()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QString, alpha);
    // Every row of this test also runs the fixed check below, which does not depend on the row's
    // data.
    compareValues(physics::kConversion(Z, E).alphaK, alpha);
    // What the logarithmic interpolation would give for E2 and E3 at Z 45, E 100.
    const auto lo = physics::kConversion(40.0, 100.0).alphaK;
    const auto up = physics::kConversion(50.0, 100.0).alphaK;
    // The logarithmic weight is ln(1.125)/ln(1.25) ≈ 0.528. The Z^2 weight would be (2025 -
    // 1600)/(2500 - 1600) ≈ 0.472. For E2 that weight turns 0.9183 and 1.1615 into 1.0332, which
    // is the 1.033e+00 pinned for Z 45, E 100 in kShell.
    const double w = std::log(45.0 / 40.0) / std::log(50.0 / 40.0);
    // Log-linear interpolation gives 1.040 and 6.967 for E2 and E3. These differ from
    // kConversion's 1.033 and 6.961, so the test fails if the Z^2 rule is replaced by the
    // logarithmic one.
    QCOMPARE(QString::asprintf("%7.3e", logLinear(lo[1], up[1], w)), "1.040e+00");
    QCOMPARE(QString::asprintf("%7.3e", logLinear(lo[2], up[2], w)), "6.967e+00");
}

// Over the whole table, above the K edge: every coefficient falls as the energy
// rises, and rises with Z from one reference element to the next. The known
// exceptions of the tabulated values themselves stay out: E3 below 220 keV from
// Z 70 up (a rise just above the edge), and E2 and E3 below 300 keV in Z (they
// fall with Z near the edges of the heavier elements).
void ConversionTest::kShellOrderedInEnergyAndZ()
{
    // Consecutive energies are compared pairwise. The 219 and 220 pair straddles the change of
    // coefficient set, and 7200 keV is the default energy.
    const std::vector<double> energies{30, 50, 70, 100, 150, 219, 220, 300, 500, 1000, 2000, 5000, 7200};
    const std::vector<double> elements{30, 40, 50, 60, 70, 80, 90};
    const auto alpha = [](double Z, double E) { return physics::kConversion(Z, E).alphaK; };
    for (const double Z : elements) {
        for (std::size_t i = 0; i + 1 < energies.size(); ++i) {
            // A pair is skipped when its lower energy is at or below the fitted K binding energy
            // of Z. At Z 80 (83.1 keV), this skips 30, 50 and 70 keV and starts at 100 to 150 keV.
            if (energies[i] <= physics::KBindingEnergyFit(Z))
                continue;
            const auto a = alpha(Z, energies[i]);
            const auto b = alpha(Z, energies[i + 1]);
            for (int m = 0; m < physics::MultipolarityCount; ++m) {
                // Index 2 is E3, left out below 220 keV from Z 70 up.
                if (m == 2 && Z >= 70 && energies[i] < 220)
                    continue;
                QVERIFY2(b[m] < a[m], qPrintable(QString("Z %1, multipolarity %2: %3 keV to %4 keV")
                                                     .arg(Z).arg(m).arg(energies[i]).arg(energies[i + 1])));
            }
        }
    }
    for (const double E : energies) {
        for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
            // The heavier element's K binding energy decides whether a pair of elements is
            // compared at E. Both must be above their edges.
            if (E <= physics::KBindingEnergyFit(elements[i + 1]))
                continue;
            const auto a = alpha(elements[i], E);
            const auto b = alpha(elements[i + 1], E);
            for (int m = 0; m < physics::MultipolarityCount; ++m) {
                // Indices 1 and 2 are E2 and E3, which are not required to rise with Z below 300
                // keV.
                if ((m == 1 || m == 2) && E < 300)
                    continue;
                QVERIFY2(b[m] > a[m], qPrintable(QString("E %1, multipolarity %2: Z %3 to %4")
                                                     .arg(E).arg(m).arg(elements[i]).arg(elements[i + 1])));
            }
        }
    }
}

// Same layout as kShell_data, but the warnings are range, above, below and large, in that order.
void ConversionTest::total_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("alpha");    // E1 E2 E3 M1 M2 M3, "%7.3e"
    QTest::addColumn<QString>("warnings"); // the warnings shown

    QTest::newRow("defaults Z 70, E 80") << 70.0 << 80.0
        << "6.174e-01 7.899e+00 2.290e+02 6.677e+00 7.517e+01 7.201e+02" << "";
    // Z 60 is a reference row, so the result must equal the end of the 50 to 60 interval. Z 55 and
    // Z 65 then test the points in between.
    QTest::newRow("Z 60 closes rows 50-60") << 60.0 << 80.0
        << "4.792e-01 4.995e+00 1.048e+02 2.756e+00 3.319e+01 3.255e+02" << "";
    QTest::newRow("Z 65 between 60 and 70") << 65.0 << 80.0
        << "5.466e-01 6.298e+00 1.556e+02 4.325e+00 5.032e+01 4.890e+02" << "";
    QTest::newRow("Z 55 between 50 and 60") << 55.0 << 80.0
        << "4.077e-01 4.209e+00 7.390e+01 1.749e+00 2.139e+01 2.166e+02" << "";
    // At Z 30 the position t in ln Z is exactly 0. The pair of rows shows that for Z just under
    // 30, E2 to M3 become NaN and only E1 remains a number.
    QTest::newRow("Z 30, t = 0") << 30.0 << 100.0
        << "5.945e-02 6.612e-01 6.270e+00 6.206e-02 6.504e-01 6.436e+00" << "";
    QTest::newRow("Z 29.999: t < 0, only E1 a number") << 29.999 << 100.0 << "5.945e-02 nan nan nan nan nan" << "range";
    // Z 0 gives the same result as the NaN row at the end, consistent with both being treated as Z
    // 1.
    QTest::newRow("empty Z counts as 1") << 0.0 << 80.0 << "7.338e-05 nan nan nan nan nan" << "range";
    // Below B(K), which is 83.1 keV for Z 80, the total calculator still returns numbers. It
    // raises only "large"; it has no K-edge flag.
    QTest::newRow("Z 80, E 50 below B(K)") << 80.0 << 50.0
        << "5.723e-01 1.396e+02 7.538e+03 1.145e+01 5.033e+02 1.675e+04" << "large";
    // Crossing 260 keV switches E2 and E3 to the high-energy sets, shifting them in the fourth
    // digit.
    QTest::newRow("Z 70, E 260 high sets") << 70.0 << 260.0 << "* 1.162e-01 5.870e-01 * * *" << "";
    QTest::newRow("Z 70, E 259.99 low sets") << 70.0 << 259.99 << "* 1.159e-01 5.859e-01 * * *" << "";
    // Below Z 50, E3's weighting power steps from 1.2 to 1.04 at 70 keV, per the row names.
    // totalE3PowerStep checks that the other five stay put across this step.
    QTest::newRow("Z 45, E 69.999, E3 power 1.2") << 45.0 << 69.999 << "* * 7.325e+01 * * *" << "";
    QTest::newRow("Z 45, E 70, E3 power 1.04") << 45.0 << 70.0 << "* * 7.556e+01 * * *" << "";
    // Z 95 still counts as inside the range and uses the 80 to 90 interval extended beyond 90. Z
    // 95.5 sets "range".
    QTest::newRow("Z 95 extrapolates 80-90") << 95.0 << 100.0
        << "1.384e-01 1.707e+01 4.388e+02 6.519e+00 1.023e+02 1.618e+03" << "large";
    QTest::newRow("Z 95.5 outside") << 95.5 << 100.0 << "* * * * * *" << "range large";
    // For Z 70, 14 keV sets "below" and 14.1 keV does not. 1600 keV passes, while 1601 keV sets
    // "above".
    QTest::newRow("Z 70, E 14 below L(Z)") << 70.0 << 14.0 << "* * * * * *" << "below large";
    QTest::newRow("Z 70, E 14.1") << 70.0 << 14.1 << "* * * * * *" << "large";
    QTest::newRow("Z 70, E 1600") << 70.0 << 1600.0 << "* * * * * *" << "";
    QTest::newRow("Z 70, E 1601") << 70.0 << 1601.0 << "* * * * * *" << "above";
    // Far outside the table, E2 is still a finite number, pinned at Z 140, E 300.
    QTest::newRow("Z 140, E 300: E2 quadratic from c29") << 140.0 << 300.0 << "* 2.552e-02 * * * *" << "range";
    // Inputs that never come from a field: the bounds and the last row pair hold.
    QTest::newRow("NaN Z counts as 1") << NaN << 80.0 << "7.338e-05 nan nan nan nan nan" << "range";
}

void ConversionTest::total()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QString, alpha);
    // totalConversion returns the six total coefficients in alphaTot, together with four warning
    // flags.
    const auto r = physics::totalConversion(Z, E);
    compareTexts(r.alphaTot, alpha);
    // The pairs are listed in the same order the expected warning strings use.
    QTEST(shown({{r.zOutsideRange, "range"}, {r.aboveReliableRange, "above"}, {r.belowApplicableRange, "below"},
                 {r.largeCoefficient, "large"}}),
          "warnings");
}

void ConversionTest::totalTableRows()
{
    // ICCTable29 has seven rows. Each row holds Z in column 0 followed by c1 to c47 in columns 1
    // to 47.
    const auto &t = physics::ICCTable29;
    // Sums of the published rows (Z and c1 to c47): a mistyped digit fails.
    compareRowSums(t, {186.731115079, 222.02874958, 251.79770641, 279.54167512, 308.15624429, 337.2187962,
                       367.00750465});
    // Seven rows, Z 30 to 90 in steps of 10.
    for (std::size_t i = 0; i < t.size(); ++i)
        QCOMPARE(t[i][0], 30.0 + 10.0 * i);
    // Each set's first coefficient in the row of Z 30 and the last entries.
    const std::vector<std::pair<int, double>> firsts{{1, 8.1642},     {4, 8.94232},   {9, 8.5597},   {12, 10.710885},
                                                     {17, 18.1604},   {20, 17.2316},  {25, 19.5904}, {28, 13.50371},
                                                     {32, 22.116246}, {36, 23.57936}, {40, 29.2383}, {44, 22.9981}};
    // The twelve sets start at columns 1, 4, 9, 12, 17, 20, 25, 28, 32, 36, 40 and 44 of the Z 30
    // row. A set that starts one column off fails here.
    for (const auto &[n, c] : firsts)
        QCOMPARE(t[0][n], c);
    // The last column of the first and last rows guards against a truncated or shifted row.
    QCOMPARE(t[0][47], 0.03529);
    QCOMPARE(t[6][47], -0.0235835);
}

// At a reference element (weight 0 or 1) the result is that element's own set;
// 8 keV lies below B(K) in every row, 150 keV between B(K) and 260 keV, 500 keV
// above both. The printed table's fits evaluated in 40-digit decimal arithmetic.
void ConversionTest::totalReferenceRows_data()
{
    // The three energies pick the three energy bands in every row: below B(K), between B(K) and
    // 260 keV, and from 260 keV up. So all seven rows are checked in every band.
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("alpha"); // E1 E2 E3 M1 M2 M3
    QTest::newRow("Z 30, E 8, below B(K)") << 30.0 << 8.0 << "11.167156591 7323.30457016 917290.981237 10.4842335983 3328.39252499 888502.186412";
    QTest::newRow("Z 30, E 150, B(K) to 260 keV") << 30.0 << 150.0 << "0.0175116808456 0.143705859676 0.990316553264 0.0211746066408 0.157827015457 1.12421954794";
    QTest::newRow("Z 30, E 500, from 260 keV") << 30.0 << 500.0 << "0.000597668073967 0.00200921814405 0.00600055525769 0.00112243170502 0.00361148199113 0.0107994853368";
    QTest::newRow("Z 40, E 8, below B(K)") << 40.0 << 8.0 << "21.0158054608 30025.489346 20672123.8341 43.0026252492 20023.5224133 3154497.31671";
    QTest::newRow("Z 40, E 150, B(K) to 260 keV") << 40.0 << 150.0 << "0.0346658742689 0.257501318284 1.68387176717 0.0679022664312 0.501479146842 3.41901103189";
    QTest::newRow("Z 40, E 500, from 260 keV") << 40.0 << 500.0 << "0.00131478288105 0.00423111061064 0.0122430468279 0.00323711865337 0.0105366549016 0.0311767942666";
    QTest::newRow("Z 50, E 8, below B(K)") << 50.0 << 8.0 << "33.3390200834 94655.9139258 219855090.36 137.079239419 90228.1377998 10906809.9399";
    QTest::newRow("Z 50, E 150, B(K) to 260 keV") << 50.0 << 150.0 << "0.0574931770865 0.383763259876 2.57462929275 0.184932914385 1.33892742715 8.62766752744";
    QTest::newRow("Z 50, E 500, from 260 keV") << 50.0 << 500.0 << "0.00241735485964 0.00745150859881 0.0211046772096 0.00807545745001 0.0263804735593 0.0765433992858";
    QTest::newRow("Z 60, E 8, below B(K)") << 60.0 << 8.0 << "47.2725354802 251859.147424 213609784.512 388.914861704 324892.597539 42689333.9978";
    QTest::newRow("Z 60, E 150, B(K) to 260 keV") << 60.0 << 150.0 << "0.0854581252528 0.526230044313 4.16322575892 0.461162287639 3.22077358038 19.4092688364";
    QTest::newRow("Z 60, E 500, from 260 keV") << 60.0 << 500.0 << "0.00398109869969 0.0118837728023 0.0337014141654 0.0187790885949 0.0604387139269 0.169899329512";
    QTest::newRow("Z 70, E 8, below B(K)") << 70.0 << 8.0 << "62.2397742263 607166.511517 84641454.8276 1036.98560325 1097639.44615 241354058.353";
    QTest::newRow("Z 70, E 150, B(K) to 260 keV") << 70.0 << 150.0 << "0.117970253295 0.728865978853 7.59087027155 1.10280793934 7.2565723614 40.7314039818";
    QTest::newRow("Z 70, E 500, from 260 keV") << 70.0 << 500.0 << "0.00611858791348 0.0180207428966 0.0534774608955 0.0424898422675 0.132136028016 0.355182409402";
    QTest::newRow("Z 80, E 8, below B(K)") << 80.0 << 8.0 << "75.5954693382 1483593.93077 45536377.0835 2729.12069204 3640909.96163 978985394.574";
    QTest::newRow("Z 80, E 150, B(K) to 260 keV") << 80.0 << 150.0 << "0.153166539791 1.11940771762 15.3810265106 2.61780939954 15.7041396546 83.2183081774";
    QTest::newRow("Z 80, E 500, from 260 keV") << 80.0 << 500.0 << "0.00897589715156 0.0272474942707 0.0889446876327 0.096749110173 0.282582399327 0.714516493136";
    QTest::newRow("Z 90, E 8, below B(K)") << 90.0 << 8.0 << "90.9107766786 3115765.5907 90245247.5985 7368.07142571 11149687.4261 9269903660.31";
    QTest::newRow("Z 90, E 150, B(K) to 260 keV") << 90.0 << 150.0 << "0.188964073231 2.0397147297 32.9339657503 6.33731266818 33.3074754263 168.531374442";
    QTest::newRow("Z 90, E 500, from 260 keV") << 90.0 << 500.0 << "0.0127721306505 0.0433839920624 0.162004887057 0.226969798265 0.605102755711 1.41293602065";
}

void ConversionTest::totalReferenceRows()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QString, alpha);
    // Relative tolerance 1e-9 against the decimal-arithmetic values.
    compareValues(physics::totalConversion(Z, E).alphaTot, alpha);
}

// Between two reference elements: ln alpha = ln a_lo + t^p (ln a_up - ln a_lo),
// t the position in ln Z, p the multipolarity's weighting power (1.2 for E3 at
// Z 44, E 60); decimal arithmetic as above.
void ConversionTest::totalBetweenRows_data()
{
    // Points inside each interval, including Z 89.5 in the last one, checked against t^p weighting
    // in ln Z. Z 44 at 60 keV exercises E3 with power 1.2.
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("alpha"); // E1 E2 E3 M1 M2 M3
    QTest::newRow("Z 31, E 500") << 31.0 << 500.0 << "0.000653861715674 0.00217182047126 0.0064647781128 0.00125684939227 0.00404897136513 0.0121241630146";
    QTest::newRow("Z 44, E 500") << 44.0 << 500.0 << "0.00170538629714 0.00534472262224 0.0153292417768 0.00473650578387 0.0154403253396 0.0454602792074";
    QTest::newRow("Z 65, E 500") << 65.0 << 500.0 << "0.00497645422767 0.0146694863002 0.0425672324906 0.0284590973702 0.0900063816711 0.247925397912";
    QTest::newRow("Z 89.5, E 500") << 89.5 << 500.0 << "0.0125608144256 0.0424035575179 0.157300694035 0.217740742037 0.58308304426 1.36723593275";
    QTest::newRow("Z 44, E 60") << 44.0 << 60.0 << "0.603437149506 8.11561276353 148.550256383 1.34949176683 22.1908231158 303.90390648";
    QTest::newRow("Z 65, E 150") << 65.0 << 150.0 << "0.101031843004 0.620489256161 5.64127897869 0.718849271203 4.87046422421 28.3785025573";
    QTest::newRow("Z 85, E 8") << 85.0 << 8.0 << "83.1255396794 2151955.39387 64158473.1147 4504.5912621 6404024.45637 3066624800.23";
}

void ConversionTest::totalBetweenRows()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QString, alpha);
    // Relative tolerance 1e-9 against the decimal-arithmetic values.
    compareValues(physics::totalConversion(Z, E).alphaTot, alpha);
}

// Over the whole table, above the K edge and inside the range the fits hold
// for: every coefficient falls as the energy rises and rises with Z from one
// reference element to the next.
void ConversionTest::totalOrderedInEnergyAndZ()
{
    // The list ends at 1600 keV, the highest energy total_data shows without the "above" flag.
    const std::vector<double> energies{15, 30, 50, 70, 100, 150, 200, 260, 300, 500, 1000, 1600};
    const std::vector<double> elements{30, 40, 50, 60, 70, 80, 90};
    const auto alpha = [](double Z, double E) { return physics::totalConversion(Z, E).alphaTot; };
    for (const double Z : elements) {
        for (std::size_t i = 0; i + 1 < energies.size(); ++i) {
            // Pairs whose lower energy is at or below the fitted K binding energy are skipped.
            // Unlike the K-shell check, no multipolarity is exempted here.
            if (energies[i] <= physics::KBindingEnergyFit(Z))
                continue;
            const auto a = alpha(Z, energies[i]);
            const auto b = alpha(Z, energies[i + 1]);
            for (int m = 0; m < physics::MultipolarityCount; ++m)
                QVERIFY2(b[m] < a[m], qPrintable(QString("Z %1, multipolarity %2: %3 keV to %4 keV")
                                                     .arg(Z).arg(m).arg(energies[i]).arg(energies[i + 1])));
        }
    }
    for (const double E : energies) {
        for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
            // The heavier element's edge decides whether a pair of elements is compared at E.
            if (E <= physics::KBindingEnergyFit(elements[i + 1]))
                continue;
            const auto a = alpha(elements[i], E);
            const auto b = alpha(elements[i + 1], E);
            for (int m = 0; m < physics::MultipolarityCount; ++m)
                QVERIFY2(b[m] > a[m], qPrintable(QString("E %1, multipolarity %2: Z %3 to %4")
                                                     .arg(E).arg(m).arg(elements[i]).arg(elements[i + 1])));
        }
    }
}

// Only E3 changes its weighting power at 70 keV below Z = 50.
void ConversionTest::totalE3PowerStep()
{
    // Just below and at the 70 keV step for Z 45, compared as four-digit texts.
    QStringList below = texts(physics::totalConversion(45.0, 69.999).alphaTot);
    QStringList at = texts(physics::totalConversion(45.0, 70.0).alphaTot);
    // Index 2, E3, must change across the step.
    QVERIFY(below[2] != at[2]);
    // Removing E3 from both lists leaves the other five in matching positions. These must agree to
    // four significant digits.
    below.removeAt(2);
    at.removeAt(2);
    QCOMPARE(below, at);
}

// Qt Test entry point that runs the fixture without creating a GUI application.
QTEST_GUILESS_MAIN(ConversionTest)
#include "tst_physics_conversion.moc"
