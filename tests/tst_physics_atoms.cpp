// Electron binding energies, K X-ray energies and fluorescence yields, without widgets.
#include "calculators/physics/atoms.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>

namespace {
// The eight results in the page's order: B(K), K(alpha-1), K(alpha-2),
// K(beta-1), the fluorescence yield, B(L1), B(L2), B(L3), each "%.2f".
QString texts(const physics::AtomicEnergies &r)
{
    QStringList t;
    for (double v : {r.bindingKKeV, r.kAlpha1KeV, r.kAlpha2KeV, r.kBeta1KeV, r.fluorescenceYieldK, r.bindingL1KeV,
                     r.bindingL2KeV, r.bindingL3KeV})
        t << QString::asprintf("%.2f", v);
    return t.join(' ');
}
} // namespace

class AtomsTest : public QObject
{
    Q_OBJECT

private slots:
    void energies_data();
    void energies();
    void exactAtPowersOfTen_data();
    void exactAtPowersOfTen();
    void table();
};

void AtomsTest::energies_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<QString>("results");
    QTest::addColumn<bool>("below7");
    QTest::addColumn<bool>("below15");
    QTest::newRow("Z 40, the default") << 40.0 << "17.97 15.73 15.67 17.66 0.73 2.52 2.30 2.24" << false << false;
    QTest::newRow("Z 82") << 82.0 << "88.00 74.98 72.84 84.96 0.97 15.88 15.16 13.02" << false << false;
    QTest::newRow("Z 50 takes the first set") << 50.0 << "29.13 25.16 24.97 28.48 0.86 4.46 4.16 3.97" << false
                                              << false;
    QTest::newRow("Z 50.5 takes the second") << 50.5 << "29.80 25.74 25.53 28.70 0.87 4.58 4.27 4.06" << false
                                             << false;
    QTest::newRow("Z 51") << 51.0 << "30.46 26.30 26.08 29.43 0.87 4.70 4.38 4.16" << false << false;
    QTest::newRow("Z 1: L energies negative") << 1.0 << "0.03 0.49 0.43 0.02 0.89 -0.38 -0.40 -0.46" << true
                                              << false;
    QTest::newRow("Z 0 counts as 1") << 0.0 << "0.03 0.49 0.43 0.02 0.89 -0.38 -0.40 -0.46" << true << false;
    QTest::newRow("Z -7 counts as 1") << -7.0 << "0.03 0.49 0.43 0.02 0.89 -0.38 -0.40 -0.46" << true << false;
    QTest::newRow("Z 100, beyond the fits") << 100.0 << "141.88 120.96 115.23 137.82 0.99 27.65 26.65 20.92" << false
                                            << false;
    QTest::newRow("Z 6") << 6.0 << "" << true << false;
    QTest::newRow("Z 6.5: both warnings") << 6.5 << "" << true << true;
    QTest::newRow("Z 7") << 7.0 << "" << false << true;
    QTest::newRow("Z 14") << 14.0 << "" << false << true;
    QTest::newRow("Z 15") << 15.0 << "" << false << false;
}

void AtomsTest::energies()
{
    QFETCH(double, Z);
    QFETCH(QString, results);
    const auto r = physics::atomicEnergies(Z);
    if (!results.isEmpty())
        QCOMPARE(texts(r), results);
    QTEST(r.uncertainBelow7, "below7");
    QTEST(r.uncertainBelow15, "below15");
}

void AtomsTest::exactAtPowersOfTen_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<QList<double>>("results"); // in the page's order, as texts() lists them
    // At Z 10 and 100 each fit is a sum of its coefficients with shifted decimal
    // points, an exact decimal, worked by hand; K(alpha-1) = B(K) - B(L3) and
    // K(alpha-2) = B(K) - B(L2) (the K to L3 and K to L2 transitions).
    // Z 10, the set up to 50: B(K) = 0.0322 - 0.0680333 + 0.848251 + 0.0991488 - 0.00665638,
    // B(L3) = -0.53 + 0.74 - 0.3526 + 0.118 - 0.00821, B(L2) = -0.46 + 0.623 - 0.2869 + 0.102 - 0.00652,
    // K(beta-1) = 0.047 - 0.358 + 1.17117 - 0.0061 + 0.00273, yield = 1.046 - 1.6955 + 0.952 - 0.18868 + 0.012922,
    // B(L1) = -0.44 + 0.586 - 0.23 + 0.0881 - 0.00526.
    QTest::newRow("Z 10")
        << 10.0 << QList<double>{0.90491012, 0.93772012, 0.93333012, 0.8568, 0.126742, -0.00116, -0.02842, -0.03281};
    // Z 100, the set above 50: B(K) = -14.46 + 64.71 + 10.29 + 57.5 + 23.84 = 141.88,
    // B(L3) = 4.31 - 28.51 + 76.32 - 51.6 + 20.4 = 20.92, B(L2) = 3.32 - 28.46 + 90.58 - 82.5 + 43.71 = 26.65,
    // K(beta-1) = -134 + 705.8 - 1246 + 1117.2 - 305.18 = 137.82, yield = -0.132 + 3.59 - 3.9243 + 1.4525 = 0.9862,
    // B(L1) = -5.77 + 24.24 - 19.86 + 20.1 + 8.94 = 27.65.
    QTest::newRow("Z 100")
        << 100.0 << QList<double>{141.88, 120.96, 115.23, 137.82, 0.9862, 27.65, 26.65, 20.92};
}

// Beyond the two decimals the page prints, to rounding.
void AtomsTest::exactAtPowersOfTen()
{
    QFETCH(double, Z);
    QFETCH(QList<double>, results);
    const auto r = physics::atomicEnergies(Z);
    const double values[] = {r.bindingKKeV, r.kAlpha1KeV, r.kAlpha2KeV, r.kBeta1KeV, r.fluorescenceYieldK,
                             r.bindingL1KeV, r.bindingL2KeV, r.bindingL3KeV};
    for (int i = 0; i < 8; ++i)
        QVERIFY2(std::fabs(values[i] - results[i]) < 1e-11,
                 qPrintable(QString("%1: %2 against %3").arg(i).arg(values[i], 0, 'g', 17).arg(results[i], 0, 'g', 17)));
}

void AtomsTest::table()
{
    // Spot entries and column sums of the fits, so that a mistyped number fails.
    const auto &c = physics::ElemFitCoefficients;
    QCOMPARE(c[3][2], 0.00848251);   // B(K), Z <= 50
    QCOMPARE(c[9][4], 2.384e-7);     // B(K), Z > 50
    QCOMPARE(c[10][0], -134.0);      // K(beta-1), Z > 50
    QCOMPARE(c[11][4], 0.0);         // the yield above 50 is a cubic
    double sums[5] = {};
    for (const auto &row : c)
        for (int i = 0; i < 5; ++i)
            sums[i] += row[static_cast<std::size_t>(i)];
    QCOMPARE(QString::asprintf("%.8g", sums[0]), QString("-147.0368"));
    QCOMPARE(QString::asprintf("%.8g", sums[1]), QString("7.3964467"));
    QCOMPARE(QString::asprintf("%.8g", sums[2]), QString("-0.08824022"));
    QCOMPARE(QString::asprintf("%.8g", sums[3]), QString("0.0012746213"));
    QCOMPARE(QString::asprintf("%.8g", sums[4]), QString("-3.182338e-06"));
}

QTEST_GUILESS_MAIN(AtomsTest)
#include "tst_physics_atoms.moc"
