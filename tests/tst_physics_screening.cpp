// Screening corrections of the Fermi function for negatrons and positrons,
// without widgets.
#include "calculators/physics/screening.h"

#include <QString>
#include <QTest>

#include <cmath>

namespace {
QString g5(double v)
{
    return QString::asprintf("%.5g", v);
}

QString g6(double v)
{
    return QString::asprintf("%.6g", v);
}

// y of one row at E, the cubic summed from the constant term up with std::pow
// (another order than the evaluation's nested form).
template <std::size_t N> double rowExponent(const std::array<double, N> &row, int first, double E)
{
    double y = 0.0;
    for (int k = 0; k < 4; ++k)
        y += row[static_cast<std::size_t>(first + k)] * std::pow(std::log(E), k);
    return y;
}
} // namespace

class ScreeningTest : public QObject
{
    Q_OBJECT

private slots:
    void tablesAsPublished();
    void corrections_data();
    void corrections();
    void positronFactor_data();
    void positronFactor();
    void tabulatedZIsTheRow();
    void exponentLinearInZ_data();
    void exponentLinearInZ();
};

// Column sums of both tables as published, and the zeros the fits leave: a
// mistyped coefficient changes a sum.
void ScreeningTest::tablesAsPublished()
{
    const double negatron[5] = {250.0, -19.9997, 0.44307, 0.05886, -0.036358};
    for (std::size_t c = 0; c < 5; ++c) {
        double sum = 0.0;
        for (const auto &row : physics::NegatronScreeningCoefficients)
            sum += row[c];
        QVERIFY2(std::fabs(sum - negatron[c]) < 1e-9, qPrintable(QString("negatron column %1").arg(c)));
    }
    const double positron[9] = {555.0,     142.62059,  -75.22513, 11.8988605, -0.7654733,
                                45.70529,  -12.79897,  0.1444187, 0.0358429};
    for (std::size_t c = 0; c < 9; ++c) {
        double sum = 0.0;
        for (const auto &row : physics::PositronScreeningCoefficients)
            sum += row[c];
        QVERIFY2(std::fabs(sum - positron[c]) < 1e-9, qPrintable(QString("positron column %1").arg(c)));
    }
    // The b set is zero in the rows of Z 5 to 40, a3 in the rows of Z 5 and 10.
    for (std::size_t r = 0; r < 5; ++r) {
        for (std::size_t c = 5; c < 9; ++c)
            QCOMPARE(physics::PositronScreeningCoefficients[r][c], 0.0);
    }
    QCOMPARE(physics::PositronScreeningCoefficients[0][4], 0.0);
    QCOMPARE(physics::PositronScreeningCoefficients[1][4], 0.0);
    // Spot rows: Z 50 (first with a b set) and Z 100 (last).
    const std::array<double, 9> z50{50, 9.72267, -4.36306, 0.54173, -0.03115, 4.8186, -1.3046, -0.09413, 0.012908};
    const std::array<double, 9> z100{100, 33.983, -18.3078, 3.4377, -0.235332, 9.6754, -2.6172, 0.080466, 0.0027685};
    QCOMPARE(physics::PositronScreeningCoefficients[5], z50);
    QCOMPARE(physics::PositronScreeningCoefficients[10], z100);
    const std::array<double, 5> z30{30, -4.5982, -0.1851, 0.1766, -0.02585};
    QCOMPARE(physics::NegatronScreeningCoefficients[1], z30);
}

void ScreeningTest::corrections_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("negatron"); // "%.5g" as the pages show it; empty: not compared
    QTest::addColumn<QString>("positron");
    QTest::newRow("defaults Z 45, 120 keV") << 45.0 << 120.0 << "0.9801" << "1.0921";
    QTest::newRow("Z 0 raised to 2") << 0.0 << 120.0 << "0.99802" << "1.0015";
    QTest::newRow("Z 1 raised to 2") << 1.0 << 120.0 << "0.99802" << "1.0015";
    QTest::newRow("Z -40 raised to 2") << -40.0 << 120.0 << "0.99802" << "1.0015";
    QTest::newRow("Z 90: row 90 of the pair 70-90") << 90.0 << 120.0 << "0.96283" << "";
    QTest::newRow("Z 91 continues 70-90") << 91.0 << 120.0 << "0.96246" << "";
    QTest::newRow("Z 100 continues 70-90") << 100.0 << 120.0 << "0.95898" << "";
    QTest::newRow("Z 110 continues 90-100") << 110.0 << 120.0 << "" << "1.6243";
    QTest::newRow("Z 60, 100 keV: a set") << 60.0 << 100.0 << "" << "1.2111";
    QTest::newRow("Z 60, 100.0001 keV: b set") << 60.0 << 100.0001 << "" << "1.2113";
    QTest::newRow("Z 49, 500 keV: a set") << 49.0 << 500.0 << "" << "1.019";
    QTest::newRow("Z 50, 500 keV: b set, row 50") << 50.0 << 500.0 << "" << "1.0218";
    QTest::newRow("Z 49.5, 500 keV: b set from row 40's zeros") << 49.5 << 500.0 << "" << "1.0264";
    QTest::newRow("E 0 raised to 0.001 keV") << 45.0 << 0.0 << "-15035" << "1.6632e+23";
    QTest::newRow("E -3 raised to 0.001 keV") << 45.0 << -3.0 << "-15035" << "1.6632e+23";
}

void ScreeningTest::corrections()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QString, negatron);
    QFETCH(QString, positron);
    if (!negatron.isEmpty())
        QCOMPARE(g5(physics::negatronScreeningCorrection(Z, E)), negatron);
    if (!positron.isEmpty())
        QCOMPARE(g5(physics::positronScreeningCorrection(Z, E)), positron);
}

void ScreeningTest::positronFactor_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("S"); // "%.6g"
    QTest::newRow("Z 80, 15 keV: a set") << 80.0 << 15.0 << "31.0105";
    QTest::newRow("Z 80, 135 keV: b set") << 80.0 << 135.0 << "1.24948";
    QTest::newRow("Z 50, 100 keV: a set") << 50.0 << 100.0 << "1.14611";
    QTest::newRow("Z 50, 100.5 keV: b set") << 50.0 << 100.5 << "1.14491";
    QTest::newRow("Z 10, 50 keV") << 10.0 << 50.0 << "1.01763";
    QTest::newRow("Z 1, below row 5") << 1.0 << 50.0 << "1.00255";
    QTest::newRow("Z 100, 50 keV") << 100.0 << 50.0 << "3.4196";
    QTest::newRow("Z 120 continues 90-100") << 120.0 << 50.0 << "5.61808";
    QTest::newRow("Z 49, 200 keV: a set") << 49.0 << 200.0 << "1.05734";
    QTest::newRow("Z 49.5, 200 keV: b set") << 49.5 << 200.0 << "1.06888";
    QTest::newRow("Z 50, 200 keV: b set") << 50.0 << 200.0 << "1.05984";
}

// The factor as the positron spectrum uses it, with no bounds of its own.
void ScreeningTest::positronFactor()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QTEST(g6(physics::PositronScreeningFactor(Z, E)), "S");
}

// At a tabulated Z the factor is the row's own fit, whichever pair holds it.
void ScreeningTest::tabulatedZIsTheRow()
{
    for (double e : {1.0, 30.0, 100.0, 120.0, 800.0}) {
        for (const auto &row : physics::NegatronScreeningCoefficients) {
            const double expected = 1.0 - std::exp(rowExponent(row, 1, e));
            QVERIFY(std::fabs(physics::NegatronScreeningFactor(row[0], e) - expected) < 1e-12);
        }
        for (const auto &row : physics::PositronScreeningCoefficients) {
            const int first = e > 100.0 && row[0] > 49.0 ? 5 : 1;
            const double expected = 1.0 + std::exp(rowExponent(row, first, e));
            QVERIFY2(std::fabs(physics::PositronScreeningFactor(row[0], e) / expected - 1.0) < 1e-12,
                     qPrintable(QString("Z %1, %2 keV").arg(row[0]).arg(e)));
        }
    }
}

void ScreeningTest::exponentLinearInZ_data()
{
    QTest::addColumn<bool>("positron");
    QTest::addColumn<double>("Z1");
    QTest::addColumn<double>("Z2");
    QTest::addColumn<double>("E");
    QTest::newRow("negatron inside 30-50") << false << 30.0 << 50.0 << 120.0;
    QTest::newRow("negatron below 10") << false << 2.0 << 8.0 << 120.0;
    QTest::newRow("negatron above 90 along 70-90") << false << 72.0 << 130.0 << 400.0;
    QTest::newRow("positron inside 60-70, b set") << true << 60.0 << 70.0 << 300.0;
    QTest::newRow("positron below 5") << true << 1.0 << 4.0 << 50.0;
    QTest::newRow("positron above 100 along 90-100") << true << 100.0 << 160.0 << 300.0;
}

// Within one pair of rows the exponent ln|S - 1| is a straight line in Z: its
// value halfway between two Z is the mean of the values at both.
void ScreeningTest::exponentLinearInZ()
{
    QFETCH(bool, positron);
    QFETCH(double, Z1);
    QFETCH(double, Z2);
    QFETCH(double, E);
    const auto y = [&](double z) {
        const double s = positron ? physics::PositronScreeningFactor(z, E) : physics::NegatronScreeningFactor(z, E);
        return std::log(std::fabs(s - 1.0));
    };
    QVERIFY(std::fabs(y((Z1 + Z2) / 2) - (y(Z1) + y(Z2)) / 2) < 1e-12);
}

QTEST_GUILESS_MAIN(ScreeningTest)
#include "tst_physics_screening.moc"
