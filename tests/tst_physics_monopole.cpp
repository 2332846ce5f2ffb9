// E0 transitions without widgets: electronic factors from fitted tables and from
// general formulae, E0/E2 competition and internal pair formation.
#include "calculators/physics/monopole.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Quiet NaN feeds the rows marked as inputs that never come from a field; comparisons with it are
// false, so it cannot pass closeTo by accident.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The five texts of an E0 page: three factors, K/L1/L2 and K/(L1+L2).
QStringList texts(const physics::E0ElectronicFactors &f)
{
    // Builds the five texts in page order. The factors use %7.3e, so 2.465e+10 fills seven places
    // and NaN pads out to "    nan". The ratio text puts K/L1 to two places before "/1/" and L2/L1
    // in %6.2e, as in "7.44/1/1.69e-02".
    return {QString::asprintf("%7.3e", f.kPerS), QString::asprintf("%7.3e", f.l1PerS),
            QString::asprintf("%7.3e", f.l2PerS), QString::asprintf("%.2f/1/%6.2e", f.kToL1, f.l2ToL1),
            QString::asprintf("%.2f/1", f.kToL1PlusL2)};
}

// "*" stands for a text not given.
void compareTexts(const QStringList &got, const QStringList &want)
{
    // QCOMPARE returns from this helper on a mismatch, so the loop below never indexes past the
    // end of got.
    QCOMPARE(got.size(), want.size());
    for (int i = 0; i < want.size(); ++i) {
        // A "*" entry skips that position, so a row can pin only the K factor or only the ratios.
        if (want[i] != "*")
            QCOMPARE(got[i], want[i]);
    }
}

bool closeTo(double a, double b, double relative)
{
    // The tolerance is relative to b, the expected value. If b is zero only an exact match passes,
    // and a NaN on either side always fails.
    return std::abs(a - b) <= relative * std::abs(b);
}

// Table is any indexable sequence of rows with begin and end, such as the fitted tables from
// monopole.h.
template <class Table>
void compareRowSums(const Table &table, const std::vector<double> &sums)
{
    // The row count must match first, so an extra or missing table row fails before any sum is
    // read.
    QCOMPARE(table.size(), sums.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The sum covers every column. For OmegaTable42 and FermiTable42 that includes the leading
        // Z key, so the first expected sums start from 30.
        const double sum = std::accumulate(table[i].begin(), table[i].end(), 0.0);
        // The 1e-9 bound absorbs rounding in the summation but still catches any changed printed
        // digit.
        QVERIFY2(closeTo(sum, sums[i], 1e-9), qPrintable(QString("row %1 sums to %2").arg(i).arg(sum, 0, 'g', 17)));
    }
}

// Three factors, K, L1 and L2, against the expected ones (relative 1e-9).
void compareFactors(const physics::E0ElectronicFactors &f, const QString &expected)
{
    // Expected is three space-separated numbers, in the order K, L1, L2.
    const QStringList want = expected.split(' ');
    QCOMPARE(want.size(), 3);
    // Same order as the expected string, so index s names the shell in the failure message.
    const std::array<double, 3> got{f.kPerS, f.l1PerS, f.l2PerS};
    for (int s = 0; s < 3; ++s)
        QVERIFY2(closeTo(got[s], want[s].toDouble(), 1e-9),
                 qPrintable(QString("shell %1: %2 against %3").arg(s).arg(got[s], 0, 'g', 13).arg(want[s])));
}

} // namespace

// Each private slot is a QtTest test function. A slot ending in _data supplies the rows that the
// slot of the same name fetches with QFETCH.
class MonopoleTest : public QObject
{
    Q_OBJECT

private slots:
    void fromTables_data();
    void fromTables();
    void fromTablesTableRows();
    void fromTablesReferenceRows_data();
    void fromTablesReferenceRows();
    void fromTablesBetweenRows_data();
    void fromTablesBetweenRows();
    void fromTablesHighEnergy();
    void fromFormulae_data();
    void fromFormulae();
    void competition_data();
    void competition();
    void competitionRho2Identity();
    void pairFormation_data();
    void pairFormation();
    void ipfTableRows();
    void ipfGridPoints();
    void ipfBetweenGridPoints();
    void ipfOutsideEnergyGrid_data();
    void ipfOutsideEnergyGrid();
};

// Each row gives Z, E and the five expected page texts. Rows that need only K use "*" for the
// rest.
void MonopoleTest::fromTables_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QStringList>("expected");
    // The texts when gamma has no real value: every factor and every ratio prints as nan.
    const QStringList nan{"    nan", "    nan", "    nan", "nan/1/   nan", "nan/1"};

    QTest::newRow("defaults Z 62, E 740.4") << 62.0 << 740.4
        << QStringList{"2.465e+10", "3.312e+09", "5.583e+07", "7.44/1/1.69e-02", "7.32/1"};
    QTest::newRow("row Z 30, E 100") << 30.0 << 100.0
        << QStringList{"3.348e+07", "3.207e+06", "2.392e+03", "10.44/1/7.46e-04", "10.43/1"};
    QTest::newRow("last row Z 100") << 100.0 << 740.4
        << QStringList{"5.944e+12", "1.160e+12", "1.003e+11", "5.13/1/8.65e-02", "4.72/1"};
    // OmegaTable42 starts at Z 30, so 29.5 lies below the first row.
    QTest::newRow("Z 29.5 below the table") << 29.5 << 740.4 << QStringList{"1.098e+08", "*", "*", "*", "*"};
    // The pairs 56/56.1 and 52/51.9 fix both edges of the 1.04 band as inclusive: K jumps between
    // the members of each pair.
    QTest::newRow("Z 56 inside the 1.04 band") << 56.0 << 740.4 << QStringList{"1.047e+10", "*", "*", "*", "*"};
    QTest::newRow("Z 56.1 outside it") << 56.1 << 740.4 << QStringList{"1.022e+10", "*", "*", "*", "*"};
    QTest::newRow("Z 52 inside the 1.04 band") << 52.0 << 740.4 << QStringList{"5.714e+09", "*", "*", "*", "*"};
    QTest::newRow("Z 51.9 outside it") << 51.9 << 740.4 << QStringList{"5.412e+09", "*", "*", "*", "*"};
    // Above 2500 keV the ratio texts stay at their 2500 keV values and only the factors grow.
    QTest::newRow("Z 62, E 2500") << 62.0 << 2500.0 << QStringList{"1.042e+11", "*", "*", "7.65/1/2.70e-02", "7.45/1"};
    QTest::newRow("Z 62, E 5000 scaled") << 62.0 << 5000.0
        << QStringList{"2.735e+11", "*", "*", "7.65/1/2.70e-02", "7.45/1"};
    QTest::newRow("Z 62, E 20000 scaled") << 62.0 << 20000.0
        << QStringList{"2.072e+12", "*", "*", "7.65/1/2.70e-02", "7.45/1"};
    // The Fermi rows sit at Z 30, 50, 70 and 90, so Z 95 extends the line through the last two
    // rows.
    QTest::newRow("Z 95, E 5000: Fermi rows 70-90 extrapolate") << 95.0 << 5000.0
        << QStringList{"1.902e+13", "3.095e+12", "3.154e+11", "6.15/1/1.02e-01", "5.58/1"};
    QTest::newRow("Z 110 above the table") << 110.0 << 740.4
        << QStringList{"2.508e+13", "5.342e+12", "7.127e+11", "4.69/1/1.33e-01", "4.14/1"};
    // With Z 138 there is no real gamma, and at 5000 keV every text is nan.
    QTest::newRow("Z 138, E 5000: no real gamma") << 138.0 << 5000.0 << nan;
    // At 740.4 keV the same Z still yields a number, because that path does not use gamma.
    QTest::newRow("Z 138, E 740.4: gamma not used") << 138.0 << 740.4 << QStringList{"1.412e+15", "*", "*", "*", "*"};
    // Inputs that never come from a field: the bounds hold and no row outside is read.
    QTest::newRow("NaN Z counts as 1") << NaN << 740.4
        << QStringList{"5.658e+05", "4.159e+04", "2.882e+01", "13.60/1/6.93e-04", "13.59/1"};
    QTest::newRow("Z 1e300, E 5000") << 1e300 << 5000.0 << nan;
}

void MonopoleTest::fromTables()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QStringList, expected);
    // Compares the formatted texts rather than the doubles, the same texts the page would show.
    compareTexts(texts(physics::e0FactorsFromTables(Z, E)), expected);
}

void MonopoleTest::fromTablesTableRows()
{
    // Sums of the published rows: a mistyped digit fails.
    compareRowSums(physics::OmegaTable42, {70.419077, 88.17697887, 104.948802, 120.933398, 136.445351, 151.681253,
                                           166.73663, 180.940002});
    compareRowSums(physics::FermiTable42, {30.308661, 50.5206184, 71.18711, 93.114576});
    // The key column must step by 10 for Omega and by 20 for Fermi, because lookups rely on that
    // spacing.
    for (std::size_t i = 0; i < physics::OmegaTable42.size(); ++i)
        QCOMPARE(physics::OmegaTable42[i][0], 30.0 + 10.0 * i);
    for (std::size_t i = 0; i < physics::FermiTable42.size(); ++i)
        QCOMPARE(physics::FermiTable42[i][0], 30.0 + 20.0 * i);
    // The page's own values for Z = 50, not those of the general Fermi table.
    QCOMPARE(physics::FermiTable42[1][1], 0.0477256);
    QCOMPARE(physics::FermiTable42[1][3], -0.0423982);
}

// The values below are the printed fits evaluated in 40-digit decimal
// arithmetic. On a row (outside the 1.04 band) each factor is the row's own
// fit: at 100 and 2500 keV for every row of the factors, at 5000 keV for every
// row of the Fermi fits, which scale the 2500 keV values. The ratios follow
// from the three factors.
void MonopoleTest::fromTablesReferenceRows_data()
{
    // Z and E land exactly on table rows, so no interpolation takes part. The factors column is
    // matched with a relative tolerance of 1e-9.
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("factors"); // K L1 L2, 1/s
    QTest::newRow("Z 30, E 100") << 30.0 << 100.0 << "33479002.3195 3206951.1974 2392.20692981";
    QTest::newRow("Z 30, E 2500") << 30.0 << 2500.0 << "570836583.546 52782505.2719 310913.060638";
    QTest::newRow("Z 40, E 100") << 40.0 << 100.0 << "224838378.607 24434965.9641 33154.691053";
    QTest::newRow("Z 40, E 2500") << 40.0 << 2500.0 << "3571475193.16 378309873.925 3478217.73744";
    QTest::newRow("Z 50, E 100") << 50.0 << 100.0 << "1280490789 156137340.092 390398.557912";
    QTest::newRow("Z 50, E 2500") << 50.0 << 2500.0 << "18214995468.2 2145289425.39 33170326.5876";
    QTest::newRow("Z 60, E 100") << 60.0 << 100.0 << "6186931487.24 843634800.452 3721654.444";
    QTest::newRow("Z 60, E 2500") << 60.0 << 2500.0 << "78883838867.2 10126064966.5 251536750.813";
    QTest::newRow("Z 70, E 100") << 70.0 << 100.0 << "27898094692.1 4271312190.2 32290570.386";
    QTest::newRow("Z 70, E 2500") << 70.0 << 2500.0 << "317673239020 44581485592.2 1694346252.22";
    QTest::newRow("Z 80, E 100") << 80.0 << 100.0 << "124919587388 21443312444 274600275.752";
    QTest::newRow("Z 80, E 2500") << 80.0 << 2500.0 << "1.25125308088e+12 190307356240 10801723251.1";
    QTest::newRow("Z 90, E 100") << 90.0 << 100.0 << "576373613757 108213155120 2349348053.86";
    QTest::newRow("Z 90, E 2500") << 90.0 << 2500.0 << "4.82847600186e+12 781291932752 65389393198.1";
    QTest::newRow("Z 100, E 100") << 100.0 << 100.0 << "2.60012783532e+12 550898887831 20735502012.5";
    QTest::newRow("Z 100, E 2500") << 100.0 << 2500.0 << "1.78951679049e+13 2.92735992162e+12 363197829768";
    // At 5000 keV one scale multiplies the 2500 keV row. For Z 30, K goes 570836583.546 to
    // 1721981860.47 and L1 goes 52782505.2719 to 159223356.12, both a factor of about 3.0166.
    QTest::newRow("Z 30, E 5000: Fermi row 30 scales") << 30.0 << 5000.0 << "1721981860.47 159223356.12 937898.281282";
    QTest::newRow("Z 50, E 5000: Fermi row 50 scales") << 50.0 << 5000.0 << "51137676336 6022791302.6 93124010.2673";
    QTest::newRow("Z 70, E 5000: Fermi row 70 scales") << 70.0 << 5000.0 << "796966243230 111844293840 4250709853.71";
    QTest::newRow("Z 90, E 5000: Fermi row 90 scales") << 90.0 << 5000.0 << "1.02891129783e+13 1.66487333934e+12 139339794573";
}

void MonopoleTest::fromTablesReferenceRows()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QString, factors);
    const auto f = physics::e0FactorsFromTables(Z, E);
    compareFactors(f, factors);
    // The ratios must equal the quotients of the returned factors to 1e-15, so they have to come
    // from the same doubles.
    QVERIFY(closeTo(f.kToL1, f.kPerS / f.l1PerS, 1e-15));
    QVERIFY(closeTo(f.l2ToL1, f.l2PerS / f.l1PerS, 1e-15));
    QVERIFY(closeTo(f.kToL1PlusL2, f.kPerS / (f.l1PerS + f.l2PerS), 1e-15));
}

// Between rows ln Omega is linear in Z; the 1.04 band (Z 54) multiplies all
// three. Decimal arithmetic as above.
void MonopoleTest::fromTablesBetweenRows_data()
{
    // Z 51 and 57.5 fall between rows outside the band, and Z 54 falls inside it, so the 1.04
    // multiplier applies there.
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("factors"); // K L1 L2, 1/s
    QTest::newRow("Z 51") << 51.0 << 740.4 << "4722807578.2 567886359.31 5644057.36812";
    QTest::newRow("Z 54") << 54.0 << 740.4 << "7734157472.44 958379962.611 11026504.7918";
    QTest::newRow("Z 57.5") << 57.5 << 740.4 << "12630551885.8 1621017957.9 22123465.7173";
}

void MonopoleTest::fromTablesBetweenRows()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QString, factors);
    // Only the three factors are checked here. The ratios follow from them, as the reference rows
    // already verify.
    compareFactors(physics::e0FactorsFromTables(Z, E), factors);
}

// Above 2500 keV one scale multiplies all three factors: the ratios keep their
// 2500 keV values, and the scale starts from 1 there.
void MonopoleTest::fromTablesHighEnergy()
{
    // The Z values cover a band member (54), a table row (100), points between rows, and 85, which
    // lies between the last two Fermi rows.
    for (const double Z : {31.0, 54.0, 62.0, 85.0, 100.0}) {
        const auto at2500 = physics::e0FactorsFromTables(Z, 2500.0);
        // mid(3) keeps the two ratio texts, which must not change above 2500 keV.
        const QStringList ratios = texts(at2500).mid(3);
        for (const double E : {2500.001, 5000.0, 20000.0})
            QCOMPARE(texts(physics::e0FactorsFromTables(Z, E)).mid(3), ratios);
        // Just above 2500 keV, K equals its 2500 keV value to within 1e-8, so the scale is
        // continuous there and starts at 1.
        QVERIFY(closeTo(physics::e0FactorsFromTables(Z, 2500.0 * (1 + 1e-9)).kPerS, at2500.kPerS, 1e-8));
        // The scale must grow with energy: by 5000 keV, K is larger than at 2500 keV.
        QVERIFY(physics::e0FactorsFromTables(Z, 5000.0).kPerS > at2500.kPerS);
    }
}

// Rows for the general formulae, in the same five-text layout as the table rows.
void MonopoleTest::fromFormulae_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("defaults Z 15, E 400") << 15.0 << 400.0
        << QStringList{"1.536e+06", "1.940e+05", "1.246e+02", "7.92/1/6.42e-04", "7.91/1"};
    // Only Z exactly 9 carries the extra factor. K is 1.374e+05 there against about 1.293e+05 at
    // 8.999 and 9.001, a ratio near 1.063.
    QTest::newRow("Z 9 with its atomic-weight factor") << 9.0 << 400.0
        << QStringList{"1.374e+05", "1.725e+04", "3.946e+00", "7.97/1/2.29e-04", "7.97/1"};
    QTest::newRow("Z 8.999 bare fit") << 8.999 << 400.0 << QStringList{"1.292e+05", "*", "*", "*", "*"};
    QTest::newRow("Z 9.001 bare fit") << 9.001 << 400.0 << QStringList{"1.294e+05", "*", "*", "*", "*"};
    QTest::newRow("Z 1") << 1.0 << 400.0
        << QStringList{"1.994e+01", "2.493e+00", "7.003e-06", "8.00/1/2.81e-06", "8.00/1"};
    QTest::newRow("Z 50, E 1000") << 50.0 << 1000.0
        << QStringList{"5.333e+09", "7.511e+08", "1.054e+07", "7.10/1/1.40e-02", "7.00/1"};
    QTest::newRow("Z 100, E 1000") << 100.0 << 1000.0
        << QStringList{"7.432e+12", "1.541e+12", "1.405e+11", "4.82/1/9.12e-02", "4.42/1"};
    // With E 0 all three factors are nan, yet K/L1 and L2/L1 stay finite, so K/(L1+L2) alone reads
    // nan.
    QTest::newRow("empty E: only the ratios K/L1/L2 are numbers") << 15.0 << 0.0
        << QStringList{"    nan", "    nan", "    nan", "7.92/1/6.81e-06", "nan/1"};
    // A tiny positive E still yields a finite K, unlike E 0.
    QTest::newRow("Z 15, E 1e-4") << 15.0 << 1e-4 << QStringList{"3.574e+05", "*", "*", "*", "*"};
    QTest::newRow("Z 138: no real gamma") << 138.0 << 400.0
        << QStringList{"    nan", "    nan", "    nan", "nan/1/   nan", "nan/1"};
    // Z 0 reproduces the Z 1 texts exactly.
    QTest::newRow("Z 0 counts as 1") << 0.0 << 400.0
        << QStringList{"1.994e+01", "2.493e+00", "7.003e-06", "8.00/1/2.81e-06", "8.00/1"};
}

void MonopoleTest::fromFormulae()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QStringList, expected);
    compareTexts(texts(physics::e0FactorsFromFormulae(Z, E)), expected);
}

void MonopoleTest::competition_data()
{
    // Inputs are passed to e0e2Competition by position, in the order listed here.
    QTest::addColumn<QList<double>>("inputs"); // I(K,E2), E, I(K,E0), T, Omega, alpha, A
    QTest::addColumn<QStringList>("expected"); // X, B(E2), rho2, rho2(s.p.), X(s.p.), "%.3g"
    const QList<double> defaults{0.99, 0.4064, 0.0123, 20e-12, 2.46e10, 1, 150};
    // Copies the defaults and overwrites one input by index, so each row changes a single field.
    const auto with = [&](int i, double v) {
        QList<double> in = defaults;
        in[i] = v;
        return in;
    };

    QTest::newRow("defaults") << defaults << QStringList{"0.0114", "0.254", "0.0176", "0.0177", "0.602"};
    // All ones gives A 1, whose single-particle values are 0.5 and 17, the n = 1 case of the
    // identity test below.
    QTest::newRow("every field 1") << QList<double>{1, 1, 1, 1, 1, 1, 1}
                                   << QStringList{"2.56e+09", "5.64e-14", "0.696", "0.5", "17"};
    // Zero inputs give huge or tiny but finite outputs. The single-particle values match A 1,
    // since A 0 counts as 1.
    QTest::newRow("every field empty") << QList<double>{0, 0, 0, 0, 0, 0, 0}
                                       << QStringList{"2.56e-191", "5.64e+226", "6.96e+39", "0.5", "17"};
    // Raising E from 0.4064 to 1 multiplies X and divides B(E2) by about 90, which is
    // (1/0.4064)^5. rho2 and the single-particle values stay put.
    QTest::newRow("E 1") << with(1, 1.0) << QStringList{"1.03", "0.00282", "0.0176", "0.0177", "0.602"};
    // A 150 to 50 divides X by 3^(4/3), about 4.33 (0.0114 to 0.00264), and multiplies both
    // single-particle values by 3^(2/3), about 2.08.
    QTest::newRow("A 50") << with(6, 50.0) << QStringList{"0.00264", "0.254", "0.0176", "0.0368", "1.25"};
    QTest::newRow("A 0 counts as 1") << with(6, 0.0) << QStringList{"*", "*", "*", "0.5", "17"};
    // alpha enters X and rho2 linearly: 0.0114 times 1e-40 gives 1.14e-42.
    QTest::newRow("alpha 0 counts as 1e-40") << with(5, 0.0) << QStringList{"1.14e-42", "0.254", "1.76e-42", "*", "*"};
    // T divides B(E2) and rho2. Going from 20e-12 to 1e-40 multiplies them by 2e29, so 0.254
    // becomes 5.09e+28.
    QTest::newRow("negative T counts as 1e-40") << with(3, -5.0)
                                                << QStringList{"0.0114", "5.09e+28", "3.52e+27", "*", "*"};
}

void MonopoleTest::competition()
{
    QFETCH(QList<double>, inputs);
    QFETCH(QStringList, expected);
    const auto r =
        physics::e0e2Competition(inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], inputs[5], inputs[6]);
    QStringList got;
    // Output order matches the expected column: X, B(E2), rho2, rho2(s.p.), X(s.p.).
    for (double v : {r.xE0E2, r.bE2E2b2, r.rho2, r.rho2SingleParticle, r.xSingleParticle})
        got << QString::asprintf("%.3g", v);
    compareTexts(got, expected);
}

// E^5 and A^(4/3) cancel: rho^2 takes one value for every E and A, here
// 0.0132602286816366 (decimal arithmetic). The single-particle units at the
// cubes A = n^3 are exact fractions: rho^2(s.p.) = 1/(2 n^2), X(s.p.) = 17/n^2.
void MonopoleTest::competitionRho2Identity()
{
    for (const double E : {0.1, 0.4064, 3.0}) {
        for (const double A : {1.0, 40.0, 250.0}) {
            // All inputs other than E and A stay fixed, so any change in rho2 would come from E or
            // A alone.
            const auto r = physics::e0e2Competition(0.7, E, 0.02, 3e-11, 1.5e10, 0.3, A);
            QVERIFY2(closeTo(r.rho2, 0.0132602286816366, 1e-13), qPrintable(QString("E %1, A %2").arg(E).arg(A)));
        }
    }
    for (const int n : {1, 2, 3, 4, 5, 6}) {
        // With A an exact cube n^3, A^(1/3) is n. At A 150, n^2 is about 28.23, which gives 0.0177
        // and 0.602, as in the defaults row.
        const auto r = physics::e0e2Competition(0.7, 0.4, 0.02, 3e-11, 1.5e10, 0.3, n * n * n);
        QVERIFY2(closeTo(r.rho2SingleParticle, 1.0 / (2 * n * n), 1e-14), qPrintable(QString("A %1").arg(n * n * n)));
        QVERIFY2(closeTo(r.xSingleParticle, 17.0 / (n * n), 1e-14), qPrintable(QString("A %1").arg(n * n * n)));
    }
}

// Each row expects either a state flag or an omega text, never both. factors gives F then G, and a
// trailing entry may be left out.
void MonopoleTest::pairFormation_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("M");
    QTest::addColumn<double>("E0");
    QTest::addColumn<QString>("state");  // "", "range" or "threshold"
    QTest::addColumn<QString>("omega");  // "%.4g", with a state only when it is ""
    QTest::addColumn<QString>("factors"); // F and G, "%.5f"; "*": not given

    QTest::newRow("defaults Z 50, M 120, E0 2150") << 50.0 << 120.0 << 2150.0 << "" << "7.517e+09" << "1.05773 2.54800";
    // The IPF rows start at Z 5. Z 4 and 4.5 are out of range, while Z 104 is still accepted by
    // extrapolating the last two rows.
    QTest::newRow("Z 5, the first row alone") << 5.0 << 120.0 << 2150.0 << "" << "2.985e+09" << "*";
    QTest::newRow("Z 104 extrapolates 80-100") << 104.0 << 120.0 << 2150.0 << "" << "1.906e+11" << "*";
    QTest::newRow("Z 4") << 4.0 << 120.0 << 2150.0 << "range" << "" << "*";
    QTest::newRow("Z 4.5") << 4.5 << 120.0 << 2150.0 << "range" << "" << "*";
    QTest::newRow("Z 105") << 105.0 << 120.0 << 2150.0 << "range" << "" << "*";
    QTest::newRow("Z 104.5") << 104.5 << 120.0 << 2150.0 << "range" << "" << "*";
    QTest::newRow("empty Z") << 0.0 << 120.0 << 2150.0 << "range" << "" << "*";
    // Z 3 together with a sub-threshold energy reports only the range flag, since pairFormation
    // checks both flags.
    QTest::newRow("Z range checked before the energy") << 3.0 << 120.0 << 1021.0 << "range" << "" << "*";
    // The k column is E0 / 511 keV. 1022 keV is k 2, where omega is exactly 0, and just below that
    // the threshold flag is set.
    QTest::newRow("E0 1021 keV below threshold") << 50.0 << 120.0 << 1021.0 << "threshold" << "" << "*";
    QTest::newRow("empty E0") << 50.0 << 120.0 << 0.0 << "threshold" << "" << "*";
    QTest::newRow("E0 1022 keV gives 0") << 50.0 << 120.0 << 1022.0 << "" << "0" << "*";
    // 1277.5 / 511 = 2.5. G here is the printed grid value for Z 40 at k 2.5, namely 1.877.
    QTest::newRow("k 2.5 on a column, Z 40 on a row") << 40.0 << 100.0 << 1277.5 << "" << "2.867e+07" << "* 1.87700";
    QTest::newRow("k 4, Z 10") << 10.0 << 20.0 << 2044.0 << "" << "1.981e+08" << "* 1.04560";
    QTest::newRow("k 3, Z 30") << 30.0 << 60.0 << 1533.0 << "" << "1.085e+08" << "*";
    QTest::newRow("Z 100, M 240, E0 3000") << 100.0 << 240.0 << 3000.0 << "" << "1.958e+12" << "*";
    QTest::newRow("Z 104, M 240, E0 3000") << 104.0 << 240.0 << 3000.0 << "" << "2.65e+12" << "*";
    QTest::newRow("k 25, the last column") << 50.0 << 120.0 << 12775.0 << "" << "8.402e+13" << "*";
    // M 120 against M 1 changes omega by 7.517e9 / 1.27e7, about 592, which is 120^(4/3). F and G
    // do not change.
    QTest::newRow("empty M counts as 1") << 50.0 << 0.0 << 2150.0 << "" << "1.27e+07" << "1.05773 2.54800";
    // Inputs that never come from a field.
    QTest::newRow("NaN Z counts as 1") << NaN << 120.0 << 2150.0 << "range" << "" << "*";
    // A NaN E0 lands below threshold instead of producing a number.
    QTest::newRow("NaN E0 counts as 1e-10 keV") << 50.0 << 120.0 << NaN << "threshold" << "" << "*";
}

void MonopoleTest::pairFormation()
{
    QFETCH(double, Z);
    QFETCH(double, M);
    QFETCH(double, E0);
    QFETCH(QString, state);
    QFETCH(QString, omega);
    QFETCH(QString, factors);
    const auto r = physics::pairFormation(Z, M, E0);
    // Both flags are compared on every row, so a row with an empty state requires both to be
    // false.
    QCOMPARE(r.zOutsideRange, state == "range");
    QCOMPARE(r.belowThreshold, state == "threshold");
    // A flagged result carries no checked omega or factors.
    if (!state.isEmpty())
        return;
    QCOMPARE(QString::asprintf("%.4g", r.omegaPiPerS), omega);
    // With "*" alone the list has one entry, so neither F nor G is compared.
    const QStringList f = factors.split(' ');
    if (f[0] != "*")
        QCOMPARE(QString::asprintf("%.5f", r.energyFactor), f[0]);
    if (f.size() > 1)
        QCOMPARE(QString::asprintf("%.5f", r.chargeFactor), f[1]);
}

void MonopoleTest::ipfTableRows()
{
    // Sums of the published rows: a mistyped digit fails.
    compareRowSums(physics::IPFTable44, {11.1242, 11.4691, 12.0002, 12.75, 15.004, 18.755, 35.164, 89.027, 346.02});
    // IPFTable44 has no key column. Row 0 sums to 11.1242, the eleven printed values from 1.0172
    // to 1.0071.
    QCOMPARE(physics::IPFTable44[0][0], 1.0172);
    QCOMPARE(physics::IPFTable44[8][10], 5.916);
    QCOMPARE(physics::IPFTable44[7][0], 7.861);
    // The charge correction grows with Z at every energy, and falls with the
    // energy from k = 3.3 up in every row.
    for (std::size_t i = 0; i + 1 < physics::IPFGridZ44.size(); ++i) {
        for (std::size_t j = 0; j < physics::IPFGridK44.size(); ++j)
            QVERIFY2(physics::IPFTable44[i + 1][j] > physics::IPFTable44[i][j],
                     qPrintable(QString("rows %1 and %2, column %3").arg(i).arg(i + 1).arg(j)));
    }
    for (std::size_t i = 0; i < physics::IPFGridZ44.size(); ++i) {
        // From column 3 on, each row must fall from one column to the next.
        for (std::size_t j = 3; j + 1 < physics::IPFGridK44.size(); ++j)
            QVERIFY2(physics::IPFTable44[i][j + 1] < physics::IPFTable44[i][j],
                     qPrintable(QString("row %1, columns %2 and %3").arg(i).arg(j).arg(j + 1)));
    }
}

// On every grid point (Z on a row, k on a column) the factor is the printed value.
void MonopoleTest::ipfGridPoints()
{
    // An independent copy of the printed table, so the interpolation is checked against the page
    // and not against IPFTable44 itself.
    const double printed[9][11] = {
        {1.0172, 1.0151, 1.0137, 1.0126, 1.0118, 1.0111, 1.0102, 1.0094, 1.0084, 1.0076, 1.0071},
        {1.0619, 1.0569, 1.0526, 1.0487, 1.0456, 1.0428, 1.0392, 1.0356, 1.0314, 1.0284, 1.026},
        {1.116, 1.114, 1.116, 1.108, 1.101, 1.095, 1.0866, 1.0781, 1.0684, 1.0613, 1.0558},
        {1.19, 1.201, 1.204, 1.192, 1.181, 1.169, 1.154, 1.138, 1.119, 1.106, 1.096},
        {1.393, 1.458, 1.466, 1.448, 1.431, 1.402, 1.362, 1.32, 1.272, 1.239, 1.213},
        {1.732, 1.877, 1.921, 1.902, 1.852, 1.799, 1.709, 1.616, 1.514, 1.443, 1.39},
        {3.153, 3.819, 4.066, 4.054, 3.849, 3.594, 3.213, 2.825, 2.427, 2.173, 1.991},
        {7.861, 10.8, 12.07, 11.93, 11.02, 9.671, 7.831, 6.181, 4.656, 3.788, 3.219},
        {31.39, 48.71, 56.18, 54.29, 48.63, 37.94, 26.49, 17.7, 11, 7.774, 5.916}};
    for (std::size_t i = 0; i < physics::IPFGridZ44.size(); ++i) {
        for (std::size_t j = 0; j < physics::IPFGridK44.size(); ++j) {
            // At grid points the interpolation weights are 0 or 1, so each result must equal the
            // printed value to 1e-13.
            const double G = physics::ipfChargeFactor(physics::IPFGridZ44[i], physics::IPFGridK44[j]);
            QVERIFY2(closeTo(G, printed[i][j], 1e-13), qPrintable(QString("row %1, column %2").arg(i).arg(j)));
        }
    }
}

// Between columns ln c is linear in ln k: at the geometric mean of two columns
// the factor is the geometric mean of the printed values. Between rows the
// weight is u^1.15 in ln G. Values in 40-digit decimal arithmetic.
void MonopoleTest::ipfBetweenGridPoints()
{
    const auto &k = physics::IPFGridK44;
    // Z 60 is a row, so these are pure column midpoints. The first entry is sqrt(3.153 * 3.819),
    // about 3.4700.
    const QStringList means = QString("3.47005864504 3.94056518789 4.0599955665 3.95017037607 3.71931525956 3.39816450455 3.01276036219 2.61844896838 2.29649101892 2.08001033651").split(' ');
    for (std::size_t j = 0; j + 1 < k.size(); ++j) {
        const double G = physics::ipfChargeFactor(60.0, std::sqrt(k[j] * k[j + 1]));
        QVERIFY2(closeTo(G, means[int(j)].toDouble(), 1e-10), qPrintable(QString("column %1").arg(j)));
    }
    // At k 4, Z 50 lies halfway between 40 and 60. With weight 0.5^1.15 = 0.4506, ln G is 0.6163 +
    // 0.4506 * 0.7315, so G is about 2.575.
    const std::vector<std::pair<double, double>> atK4{{7.0, 1.02345791092}, {50.0, 2.57518088846}, {90.0, 21.5134419538}};
    for (const auto &[Z, expected] : atK4)
        QVERIFY2(closeTo(physics::ipfChargeFactor(Z, 4.0), expected, 1e-10), qPrintable(QString("Z %1").arg(Z)));
}

// Outside the grid of k the edge interval is extrapolated in log-log
// coordinates: a positive, finite factor per row and no read past either
// column. Values in decimal arithmetic from the printed edge columns.
void MonopoleTest::ipfOutsideEnergyGrid_data()
{
    QTest::addColumn<double>("k");
    QTest::addColumn<QString>("factors"); // rows Z = 5 to 100
    QTest::newRow("k 2, the pair threshold") << 2.0 << "1.02072971024 1.07033397086 1.11936040121 1.17178760503 1.29048263486 1.51363796026 2.28677470346 4.61590223604 15.0290904489";
    QTest::newRow("k 2.2") << 2.2 << "1.01832131067 1.06457522096 1.11706769158 1.18417699571 1.35954027184 1.65933293338 2.84678934549 6.63646955834 24.8347156141";
    QTest::newRow("k 30") << 30.0 << "1.00669165444 1.02404321551 1.05132733775 1.08789655998 1.19216198702 1.34814415371 1.85367000732 2.81814843022 4.73272787036";
    QTest::newRow("k 1000") << 1000.0 << "0.998870152651 0.987126500959 0.968898766648 0.94319430465 0.854275750803 0.748779491844 0.468886816315 0.218339158667 0.0647338272169";
}

void MonopoleTest::ipfOutsideEnergyGrid()
{
    QFETCH(double, k);
    QFETCH(QString, factors);
    const QStringList want = factors.split(' ');
    // One expected value for each grid row.
    QCOMPARE(want.size(), int(physics::IPFGridZ44.size()));
    for (std::size_t i = 0; i < physics::IPFGridZ44.size(); ++i) {
        const double G = physics::ipfChargeFactor(physics::IPFGridZ44[i], k);
        // Positive and finite even at k 1000, where factors fall below 1.
        QVERIFY(std::isfinite(G) && G > 0.0);
        QVERIFY2(closeTo(G, want[int(i)].toDouble(), 1e-10),
                 qPrintable(QString("row %1: %2 against %3").arg(i).arg(G).arg(want[int(i)])));
    }
}

// Runs the tests with a QCoreApplication and no GUI. The .moc include supplies the meta-object
// code for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(MonopoleTest)
#include "tst_physics_monopole.moc"
