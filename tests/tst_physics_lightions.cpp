// Light ions in matter: the proton table and its interpolations, range and stopping
// power, loss in a layer, transmission through silicon and the closed-form fits.
#include "calculators/physics/lightions.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>

namespace {
enum Projectile { P, D, T, He3, He4 };

QString f(const char *format, double v)
{
    return QString::asprintf(format, v);
}

// Relative difference, for values that come from two different formulas.
double relDiff(double a, double b)
{
    return std::abs(a - b) / std::abs(b);
}
} // namespace

class LightIonsTest : public QObject
{
    Q_OBJECT

private slots:
    void tableAsPrinted();
    void tableIsPhysical();
    void valuesAtGridEnergies();
    void valuesBetweenGridEnergies();
    void valuesBelowLowestStep_data();
    void valuesBelowLowestStep();
    void interpolationInZ_data();
    void interpolationInZ();
    void stopping_data();
    void stopping();
    void layerLoss_data();
    void layerLoss();
    void layerAgreesWithRange_data();
    void layerAgreesWithRange();
    void layerSlowingBelowTable();
    void transmission_data();
    void transmission();
    void siliconFitAndItsInverse();
    void transmissionAtTheFitsEdges();
    void approximate_data();
    void approximate();
    void approximateDetectorRangesIgnoreZ();
};

void LightIonsTest::tableAsPrinted()
{
    // Row sums of the 11 numbers of each row as the data are printed; a mistyped
    // number changes its row's sum.
    const double sums[physics::LIonRows] = {522.1,   646183.4, 71266.59, 81640.99, 91547.29,
                                            127543.8, 1265.3,   901.4,    732.19,   425.1};
    for (int r = 0; r < physics::LIonRows; ++r) {
        double sum = 0.0;
        for (double v : physics::LIonTable[r])
            sum += v;
        QVERIFY2(std::abs(sum - sums[r]) < 1e-9 * sums[r], qPrintable(QString("row %1").arg(r)));
    }
    // Column 0: the lowest grid energy, the NE-plastic range there, then the Z of each element row.
    const double column0[physics::LIonRows] = {0.1, 1.0, 6, 13, 26, 82, 6, 13, 26, 82};
    for (int r = 0; r < physics::LIonRows; ++r)
        QCOMPARE(physics::LIonTable[r][0], column0[r]);
}

void LightIonsTest::tableIsPhysical()
{
    using physics::LIonTable;
    for (int c = 1; c < physics::LIonColumns; ++c) {
        if (c > 1)
            QVERIFY(LIonTable[0][c] > LIonTable[0][c - 1]);
        for (int r = 1; r <= 5; ++r) // ranges grow with energy
            QVERIFY2(LIonTable[r][c] > LIonTable[r][c - 1] || c == 1, qPrintable(QString("range %1 %2").arg(r).arg(c)));
        for (int r = 6; r <= 9; ++r) // stopping powers fall with energy
            QVERIFY2(c == 1 || LIonTable[r][c] < LIonTable[r][c - 1], qPrintable(QString("stopping %1 %2").arg(r).arg(c)));
        for (int r = 3; r <= 5; ++r) { // in heavier elements ranges are longer, stopping powers lower
            QVERIFY2(LIonTable[r][c] > LIonTable[r - 1][c], qPrintable(QString("range in Z %1 %2").arg(r).arg(c)));
            QVERIFY2(LIonTable[r + 4][c] < LIonTable[r + 3][c], qPrintable(QString("stopping in Z %1 %2").arg(r).arg(c)));
        }
    }
    QVERIFY(physics::LIonTable[1][1] > physics::LIonTable[1][0]);
}

void LightIonsTest::valuesAtGridEnergies()
{
    for (int c = 1; c < physics::LIonColumns; ++c) {
        const double g = physics::LIonTable[0][c];
        const auto V = physics::LIonValuesAt(g);
        QCOMPARE(V[0], g);
        for (int r = 1; r < physics::LIonRows; ++r)
            QVERIFY2(relDiff(V[r], physics::LIonTable[r][c]) < 1e-12,
                     qPrintable(QString("row %1 at %2 MeV: %3").arg(r).arg(g).arg(V[r])));
    }
    // The NE-plastic row at its 0.1 MeV value.
    QVERIFY(relDiff(physics::LIonValuesAt(0.1)[1], 1.0) < 1e-12);
}

void LightIonsTest::valuesBetweenGridEnergies()
{
    // A straight line in log-log: at the geometric mean of two grid energies the
    // value is the geometric mean of the two tabulated values.
    for (int c = 1; c + 1 < physics::LIonColumns; ++c) {
        const double u = std::sqrt(physics::LIonTable[0][c] * physics::LIonTable[0][c + 1]);
        const auto V = physics::LIonValuesAt(u);
        for (int r = 1; r < physics::LIonRows; ++r) {
            const double expected = std::sqrt(physics::LIonTable[r][c] * physics::LIonTable[r][c + 1]);
            QVERIFY2(relDiff(V[r], expected) < 1e-12, qPrintable(QString("row %1 column %2").arg(r).arg(c)));
        }
    }
    // Above 300 MeV the 100 to 300 MeV line goes on: three times the energy again
    // multiplies each value by the same ratio once more.
    const auto V900 = physics::LIonValuesAt(900.0);
    for (int r = 1; r < physics::LIonRows; ++r) {
        const double a = physics::LIonTable[r][9];
        const double b = physics::LIonTable[r][10];
        QVERIFY2(relDiff(V900[r], b * b / a) < 1e-12, qPrintable(QString("row %1").arg(r)));
    }
}

void LightIonsTest::valuesBelowLowestStep_data()
{
    // Rows 1 to 9: each element row on the power law through its printed 0.3 and
    // 0.7 MeV values, the NE-plastic row on the one through its 0.1 and 0.3 MeV
    // values, evaluated in 40-digit decimal arithmetic. Column 0 of the element
    // rows (their Z) never enters.
    QTest::addColumn<double>("u");
    QTest::addColumn<QString>("values");
    QTest::newRow("at 0.3 MeV") << 0.3 << "4.4 0.49 0.79 1.09 2.2 505 311 257 109";
    QTest::newRow("at 0.2 MeV") << 0.2 << "2.54667449357 0.278139985046 0.464185674472 0.660998970767 1.32974890318 660.703366898 372.754601221 323.389370486 129.530454113";
    QTest::newRow("at the grid's 0.1 MeV") << 0.1 << "1 0.105642526644 0.187027354673 0.281093608809 0.562315169952 1046.00165765 508.03970706 478.985479072 173.977016446";
    QTest::newRow("at 0.01 MeV") << 0.01 << "0.0448110818008 0.0042385599671 0.00912961421742 0.0164154804261 0.0322312260475 4812.1915808 1421.06111095 1766.16798404 463.550736513";
    QTest::newRow("at 1e-6 MeV") << 1e-6 << "1.80687097888e-07 1.09833934443e-08 5.1837208554e-08 1.90925573192e-07 3.47908412616e-07 2155683.77829 86990.7640567 326490.575402 23362.4756645";
}

void LightIonsTest::valuesBelowLowestStep()
{
    QFETCH(double, u);
    QFETCH(QString, values);
    const QStringList want = values.split(' ');
    QCOMPARE(want.size(), physics::LIonRows - 1);
    const auto V = physics::LIonValuesAt(u);
    for (int r = 1; r < physics::LIonRows; ++r)
        QVERIFY2(relDiff(V[r], want[r - 1].toDouble()) < 1e-9,
                 qPrintable(QString("row %1: %2 against %3").arg(r).arg(V[r], 0, 'g', 13).arg(want[r - 1])));
}

void LightIonsTest::interpolationInZ_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("range");    // in units of the table values at 10 MeV
    QTest::addColumn<double>("stopping");
    // Proton values at 10 MeV: ranges 136, 168, 203, 339; stopping powers 41, 34, 28.7, 17.7.
    QTest::newRow("Z 6 is row 2 and row 6") << 6.0 << 136.0 << 41.0;
    QTest::newRow("Z 13") << 13.0 << 168.0 << 34.0;
    QTest::newRow("Z 26") << 26.0 << 203.0 << 28.7;
    QTest::newRow("Z 82") << 82.0 << 339.0 << 17.7;
    // Halfway in Z: the range is the mean, the stopping power a quarter of the way
    // from the upper row's value (squared weight).
    QTest::newRow("Z 9.5, halfway 6 to 13") << 9.5 << (136.0 + 168.0) / 2 << 34.0 + (41.0 - 34.0) / 4;
    QTest::newRow("Z 54, halfway 26 to 82") << 54.0 << (203.0 + 339.0) / 2 << 17.7 + (28.7 - 17.7) / 4;
    // Beyond 82: the line through 26 and 82 goes on, at half its slope for stopping.
    QTest::newRow("Z 138") << 138.0 << 339.0 + (339.0 - 203.0) << 17.7 + (17.7 - 28.7) / 2;
}

void LightIonsTest::interpolationInZ()
{
    QFETCH(double, Z);
    QFETCH(double, range);
    QFETCH(double, stopping);
    const auto V = physics::LIonValuesAt(10.0);
    QVERIFY(relDiff(physics::LIonRangeInZ(Z, V), range) < 1e-12);
    QVERIFY(relDiff(physics::LIonStoppingInZ(Z, V), stopping) < 1e-12);
}

void LightIonsTest::stopping_data()
{
    QTest::addColumn<int>("projectile");
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<bool>("zTooLow");
    QTest::addColumn<bool>("energyWarning");
    QTest::addColumn<QString>("results"); // range, stopping power, Si, Ge, NE, each "%.3g"

    QTest::newRow("defaults 4He 40 MeV Z 28") << int(He4) << 28.0 << 40.0 << false << false
                                              << "208 112 736 409 1.3e+03";
    QTest::newRow("p 10 MeV Z 13 gives the table") << int(P) << 13.0 << 10.0 << false << false
                                                   << "168 34 736 409 1.3e+03";
    QTest::newRow("p 10 MeV Z 6") << int(P) << 6.0 << 10.0 << false << false << "136 41 736 409 1.3e+03";
    QTest::newRow("p 10 MeV Z 82") << int(P) << 82.0 << 10.0 << false << false << "339 17.7 736 409 1.3e+03";
    QTest::newRow("d 40 MeV Z 28") << int(D) << 28.0 << 40.0 << false << false
                                   << "1.38e+03 16.6 5e+03 2.69e+03 8.81e+03";
    QTest::newRow("t 40 MeV Z 28") << int(T) << 28.0 << 40.0 << false << false
                                   << "1.02e+03 22.5 3.66e+03 2.01e+03 6.46e+03";
    QTest::newRow("3He 40 MeV Z 28") << int(He3) << 28.0 << 40.0 << false << false << "253 92.3 898 497 1.59e+03";
    QTest::newRow("Z 90 extrapolated") << int(He4) << 90.0 << 40.0 << false << false << "358 67.7 736 409 1.3e+03";
    QTest::newRow("4He 2000 MeV above the table") << int(He4) << 28.0 << 2000.0 << false << true
                                                  << "1.75e+05 7.09 6.78e+05 3.38e+05 1.28e+06";
    // Edges: the stated range of the scaled energy, 0.3 to 300 MeV, is inclusive.
    // Silicon ((1.09 - 0.79) / 13 + 0.79) x 4.31, germanium ((2.2 - 1.09) x 0.107 + 1.09) x 1.88.
    QTest::newRow("p 0.3 MeV Z 6: lowest column") << int(P) << 6.0 << 0.3 << false << false
                                                  << "0.49 505 3.5 2.27 4.4";
    QTest::newRow("4He 1.2 MeV: u 0.3 just in") << int(He4) << 6.0 << 1.2 << false << false
                                                << "0.49 2.02e+03 3.5 2.27 4.4";
    // Below 0.3 MeV the 0.3 to 0.7 MeV power laws: 0.49 (1/3)^1.3967 and 505 (1/3)^-0.6628;
    // NE plastic its own 1.0 at 0.1 MeV.
    QTest::newRow("p 0.1 MeV Z 6: below the table") << int(P) << 6.0 << 0.1 << false << true
                                                    << "0.106 1.05e+03 0.837 0.585 1";
    QTest::newRow("p 300 MeV Z 82: highest column") << int(P) << 82.0 << 300.0 << false << false
                                                    << "1e+05 1.8 2.83e+05 1.42e+05 5.2e+05";
    QTest::newRow("p 301 MeV: above") << int(P) << 82.0 << 301.0 << false << true
                                      << "1.01e+05 1.8 2.84e+05 1.43e+05 5.23e+05";
    // 0.49 (1e-40 / 0.3)^1.3967: the power laws go on without a floor.
    QTest::newRow("empty energy: 1e-40 MeV") << int(P) << 6.0 << 0.0 << false << true
                                             << "3.59e-56 7.4e+28 7.28e-50 4.08e-49 2.54e-53";
    QTest::newRow("Z 5 stops") << int(He4) << 5.0 << 40.0 << true << false << "0 0 0 0 0";
    QTest::newRow("empty Z stops") << int(He4) << 0.0 << 2000.0 << true << false << "0 0 0 0 0";
}

void LightIonsTest::stopping()
{
    QFETCH(int, projectile);
    QFETCH(double, Z);
    QFETCH(double, E);
    const auto r = physics::lionStopping(projectile, Z, E);
    QTEST(r.zTooLow, "zTooLow");
    QTEST(r.energyOutOfRange, "energyWarning");
    const QStringList texts{f("%.3g", r.rangeMgCm2), f("%.3g", r.stoppingKeVPerMgCm2), f("%.3g", r.siliconRangeUm),
                            f("%.3g", r.germaniumRangeUm), f("%.3g", r.plasticRangeUm)};
    QTEST(texts.join(' '), "results");
}

void LightIonsTest::layerLoss_data()
{
    QTest::addColumn<int>("projectile");
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("T");
    QTest::addColumn<double>("E");
    QTest::addColumn<int>("slices");
    QTest::addColumn<QString>("results"); // range "%.4g", lost and residual "%.5g"

    QTest::newRow("defaults 4He 40 MeV, 5 mg/cm2 of Z 28") << int(He4) << 28.0 << 5.0 << 40.0 << 3
                                                           << "207.9 0.55971 39.44";
    QTest::newRow("T 300 beyond the range stops") << int(He4) << 28.0 << 300.0 << 40.0 << 0 << "207.9 40 0";
    QTest::newRow("T 100") << int(He4) << 28.0 << 100.0 << 40.0 << 49 << "207.9 12.576 27.424";
    QTest::newRow("T 207 just below the range") << int(He4) << 28.0 << 207.0 << 40.0 << 100 << "207.9 35.135 4.8648";
    QTest::newRow("p 10 MeV, 1 mg/cm2 of Z 13") << int(P) << 13.0 << 1.0 << 10.0 << 1 << "168 0.033896 9.9661";
    QTest::newRow("d") << int(D) << 28.0 << 5.0 << 40.0 << 1 << "1376 0.082233 39.918";
    QTest::newRow("3He") << int(He3) << 28.0 << 5.0 << 40.0 << 2 << "252.8 0.46257 39.537";
    QTest::newRow("p 20 MeV, 50 mg/cm2 of Z 90") << int(P) << 90.0 << 50.0 << 20.0 << 5 << "1121 0.53534 19.465";
    // A layer of no thickness still takes one slice, given back at the stopping power
    // behind it, which is a little higher: a hair of energy is gained.
    QTest::newRow("T 0 is 1e-40: one slice given back") << int(He4) << 28.0 << 0.0 << 40.0 << 1
                                                       << "207.9 -0.00095076 40.001";
    QTest::newRow("Z 5 stops") << int(He4) << 5.0 << 5.0 << 40.0 << 0 << "0 0 0";
    QTest::newRow("empty Z stops") << int(He4) << 0.0 << 5.0 << 40.0 << 0 << "0 0 0";
}

void LightIonsTest::layerLoss()
{
    QFETCH(int, projectile);
    QFETCH(double, Z);
    QFETCH(double, T);
    QFETCH(double, E);
    const auto r = physics::lionLayerLoss(projectile, Z, T, E);
    QTEST(r.slices, "slices");
    QCOMPARE(r.zTooLow, Z < 6);
    QCOMPARE(r.stopped, !r.zTooLow && T >= r.rangeMgCm2);
    const QStringList texts{f("%.4g", r.rangeMgCm2), f("%.5g", r.lostMeV), f("%.5g", r.residualMeV)};
    QTEST(texts.join(' '), "results");
}

void LightIonsTest::layerAgreesWithRange_data()
{
    QTest::addColumn<int>("projectile");
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::newRow("4He 40 MeV Z 28") << int(He4) << 28.0 << 40.0;
    QTest::newRow("p 10 MeV Z 13") << int(P) << 13.0 << 10.0;
    QTest::newRow("d 100 MeV Z 82") << int(D) << 82.0 << 100.0;
    QTest::newRow("t 5 MeV Z 6") << int(T) << 6.0 << 5.0;
    QTest::newRow("3He 60 MeV Z 100") << int(He3) << 100.0 << 60.0;
    QTest::newRow("p 0.2 MeV Z 40, below the table") << int(P) << 40.0 << 0.2;
}

void LightIonsTest::layerAgreesWithRange()
{
    // The range of the loss page is the range of the stopping page; a layer as thick
    // as that range stops the ion, one a hair thinner lets it through.
    QFETCH(int, projectile);
    QFETCH(double, Z);
    QFETCH(double, E);
    const auto s = physics::lionStopping(projectile, Z, E);
    const auto thick = physics::lionLayerLoss(projectile, Z, s.rangeMgCm2, E);
    QCOMPARE(thick.rangeMgCm2, s.rangeMgCm2);
    QCOMPARE(thick.energyOutOfRange, s.energyOutOfRange);
    QVERIFY(thick.stopped);
    QCOMPARE(thick.lostMeV, E);
    QCOMPARE(thick.residualMeV, 0.0);
    const auto thin = physics::lionLayerLoss(projectile, Z, s.rangeMgCm2 * 0.999, E);
    QVERIFY(!thin.stopped);
    QVERIFY(thin.slices >= 100 && thin.slices <= 101);
    QVERIFY(thin.lostMeV > 0.0 && thin.lostMeV <= E);
    QCOMPARE(thin.lostMeV + thin.residualMeV, E);
}

void LightIonsTest::layerSlowingBelowTable()
{
    // 4He of 1.3 MeV (0.325 MeV scaled, inside the range) through most of its range in
    // Z 28: it slows below 0.3 MeV scaled in the layer, the warning stays as decided at
    // the input energy, and a residual energy below 0.1 MeV is reported as 0.
    const auto s = physics::lionStopping(He4, 28.0, 1.3);
    QVERIFY(!s.energyOutOfRange);
    const auto r = physics::lionLayerLoss(He4, 28.0, s.rangeMgCm2 * 0.95, 1.3);
    QVERIFY(!r.energyOutOfRange);
    QVERIFY(!r.stopped);
    QCOMPARE(f("%.5g", r.residualMeV), QString("0"));
    QCOMPARE(f("%.5g", r.lostMeV), QString("1.3"));
    // Half the range leaves a residual energy above the reporting floor.
    const auto half = physics::lionLayerLoss(He4, 28.0, s.rangeMgCm2 * 0.5, 1.3);
    QVERIFY(half.residualMeV >= 0.1 && half.residualMeV < 1.3);
}

void LightIonsTest::transmission_data()
{
    QTest::addColumn<int>("projectile");
    QTest::addColumn<double>("T");
    QTest::addColumn<double>("E");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("deposited"); // "%.3f"
    QTest::addColumn<QString>("transmitted");

    QTest::newRow("defaults t 25 MeV, 20 um") << int(T) << 20.0 << 25.0 << false << "0.174" << "24.826";
    QTest::newRow("4He 25 MeV, 20 um") << int(He4) << 20.0 << 25.0 << false << "0.931" << "24.069";
    QTest::newRow("p 10 MeV, 100 um") << int(P) << 100.0 << 10.0 << false << "0.839" << "9.161";
    QTest::newRow("p 10 MeV, 709.3 um stops") << int(P) << 709.3 << 10.0 << true << "10.000" << "0.000";
    QTest::newRow("p 1 MeV, 1000 um stops") << int(P) << 1000.0 << 1.0 << true << "1.000" << "0.000";
    QTest::newRow("T 0, t 25 MeV") << int(T) << 0.0 << 25.0 << false << "-0.015" << "25.015";
    QTest::newRow("T 0, p 10 MeV") << int(P) << 0.0 << 10.0 << false << "-0.006" << "10.006";
    QTest::newRow("T 0, p 100 MeV") << int(P) << 0.0 << 100.0 << false << "-0.089" << "100.089";
    QTest::newRow("T -100, p 10 MeV") << int(P) << -100.0 << 10.0 << false << "-0.800" << "10.800";
    QTest::newRow("p 0.2 MeV, 20 um stops") << int(P) << 20.0 << 0.2 << true << "0.200" << "0.000";
}

void LightIonsTest::transmission()
{
    QFETCH(int, projectile);
    QFETCH(double, T);
    QFETCH(double, E);
    const auto r = physics::lionTransmission(projectile, T, E);
    QTEST(r.stopped, "stopped");
    QTEST(f("%.3f", r.depositedMeV), "deposited");
    QTEST(f("%.3f", r.transmittedMeV), "transmitted");
}

void LightIonsTest::siliconFitAndItsInverse()
{
    // The full range of a 10 MeV proton in silicon, 4.23 um per mg/cm2.
    QCOMPARE(f("%.2f", physics::siliconProtonRangeMgCm2(10.0) * 4.23), QString("708.94"));
    // The inverse is the quadratic in ln u solved with rounded constants: it gives
    // the energy back within 0.1 % from 1 to 100 MeV.
    for (double u : {1.0, 3.0, 10.0, 30.0, 50.0, 100.0}) {
        const double back = physics::siliconProtonEnergyMeV(physics::siliconProtonRangeMgCm2(u) * 4.23);
        QVERIFY2(relDiff(back, u) < 1e-3, qPrintable(QString("%1 MeV back as %2").arg(u).arg(back)));
    }
}

void LightIonsTest::transmissionAtTheFitsEdges()
{
    // A residual range below about 6.03e-6 um leaves the inverse fit without a real
    // root: both energies are not a number.
    const double full = physics::siliconProtonRangeMgCm2(10.0) * 4.23;
    const auto r = physics::lionTransmission(P, full - 1e-6, 10.0);
    QVERIFY(!r.stopped);
    QCOMPARE(f("%.3f", r.depositedMeV), QString("nan"));
    QCOMPARE(f("%.3f", r.transmittedMeV), QString("nan"));
    // The fit is quadratic in ln u and turns up again below about 4.4e-9 MeV: an
    // empty energy (1e-40 MeV) gives a meaningless, enormous range and transmission.
    const auto empty = physics::lionTransmission(P, 20.0, 0.0);
    QVERIFY(!empty.stopped);
    QCOMPARE(f("%.3g", empty.transmittedMeV), QString("1.93e+23"));
    QCOMPARE(empty.depositedMeV, -empty.transmittedMeV);
}

void LightIonsTest::approximate_data()
{
    QTest::addColumn<int>("projectile");
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("results"); // range, stopping power, Si, Ge, each "%.3g"

    QTest::newRow("defaults 4He 40 MeV Z 28") << int(He4) << 28.0 << 40.0 << "208 115 733 403";
    QTest::newRow("p 10 MeV Z 26") << int(P) << 26.0 << 10.0 << "203 29.5 733 403";
    QTest::newRow("p 10 MeV Z 82") << int(P) << 82.0 << 10.0 << "340 18.4 733 403";
    QTest::newRow("p 40 MeV Z 28") << int(P) << 28.0 << 40.0 << "2.24e+03 10.2 8.26e+03 4.29e+03";
    QTest::newRow("4He 40 MeV Z 1") << int(He4) << 1.0 << 40.0 << "142 161 733 403";
    QTest::newRow("4He 40 MeV Z 100") << int(He4) << 100.0 << 40.0 << "384 65.8 733 403";
    // Silicon and germanium belong to 0.99 E: at 40/0.99 MeV they are the values of the fits at 40.
    QTest::newRow("4He 40/0.99 MeV") << int(He4) << 28.0 << 40.0 / 0.99 << "212 115 746 410";
    QTest::newRow("empty Z counts as 1") << int(He4) << 0.0 << 40.0 << "142 161 733 403";
}

void LightIonsTest::approximate()
{
    QFETCH(int, projectile);
    QFETCH(double, Z);
    QFETCH(double, E);
    const auto r = physics::lionApproximate(projectile, Z, E);
    const QStringList texts{f("%.3g", r.rangeMgCm2), f("%.3g", r.stoppingKeVPerMgCm2), f("%.3g", r.siliconRangeUm),
                            f("%.3g", r.germaniumRangeUm)};
    QTEST(texts.join(' '), "results");
}

void LightIonsTest::approximateDetectorRangesIgnoreZ()
{
    // The stopping power is 1 % of E over the range step to 0.99 E, and the
    // detector ranges do not depend on the absorber.
    const auto ref = physics::lionApproximate(D, 26.0, 25.0);
    for (double Z : {6.0, 50.0, 82.0, 120.0}) {
        const auto r = physics::lionApproximate(D, Z, 25.0);
        QCOMPARE(r.siliconRangeUm, ref.siliconRangeUm);
        QCOMPARE(r.germaniumRangeUm, ref.germaniumRangeUm);
        const double lower = physics::lionApproximate(D, Z, 25.0 * 0.99).rangeMgCm2;
        QVERIFY(relDiff(r.stoppingKeVPerMgCm2, 250.0 / (r.rangeMgCm2 - lower)) < 1e-9);
    }
}

QTEST_GUILESS_MAIN(LightIonsTest)
#include "tst_physics_lightions.moc"
