// Coulomb displacement energies, Coulomb barriers and charge states, without widgets.
#include "calculators/physics/coulomb.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>

using physics::AnalogDifference;

// Registering the enum with QMetaType is what lets it serve as a QTest column type in addColumn
// and QFETCH.
Q_DECLARE_METATYPE(physics::AnalogDifference)

class CoulombTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs each *_data slot first to build its table, then runs the matching slot once per
    // row.
    void analog_data();
    void analog();
    void analogAtCubes_data();
    void analogAtCubes();
    void barrier_data();
    void barrier();
    void barrierAtCubes_data();
    void barrierAtCubes();
    void chargeState_data();
    void chargeState();
};

// Each row gives Z, A, the difference form and its inputs, then the expected displacement and
// excitation as two-decimal text, so every row is checked only to the precision the page prints.
void CoulombTest::analog_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("A");
    QTest::addColumn<AnalogDifference>("difference");
    QTest::addColumn<double>("energy");
    QTest::addColumn<double>("analogMass");
    QTest::addColumn<double>("parentMass");
    QTest::addColumn<QString>("displacement"); // "%.2f"
    QTest::addColumn<QString>("excitation");   // "%.2f"; empty: skipped
    QTest::newRow("defaults, energy difference") << 82.0 << 207.0 << AnalogDifference::Energy << 1.0 << 206.978446
                                                 << 206.975872 << "18.83" << "17.05";
    // With masses 206.978446 and 206.975872, the difference is 0.002574 u, or 2.398 MeV. So 18.83
    // - 2.398 - 0.782 = 15.65, against 18.83 - 1 - 0.782 = 17.05 for the energy form above.
    QTest::newRow("the default masses") << 82.0 << 207.0 << AnalogDifference::Masses << 1.0 << 206.978446
                                        << 206.975872 << "18.83" << "15.65";
    QTest::newRow("skipped") << 82.0 << 207.0 << AnalogDifference::None << 1.0 << 206.978446 << 206.975872 << "18.83"
                             << "";
    // The masses 0 and 500 still give 17.05, so the energy form reads only the energy argument.
    QTest::newRow("energy form ignores the masses") << 82.0 << 207.0 << AnalogDifference::Energy << 1.0 << 0.0
                                                    << 500.0 << "18.83" << "17.05";
    QTest::newRow("mass form ignores the energy") << 82.0 << 207.0 << AnalogDifference::Masses << 99.0 << 206.978446
                                                  << 206.975872 << "18.83" << "15.65";
    // Z 0 still goes through the formula: 1.412 x 0.5 / 5.9155 - 0.861 = -0.742, and -0.742 -
    // 1.782 = -2.524.
    QTest::newRow("Z 0 as read") << 0.0 << 207.0 << AnalogDifference::Energy << 1.0 << 0.0 << 0.0 << "-0.74"
                                 << "-2.52";
    // An A of zero or below expects the text "nan" for both values; because that text is not
    // empty, hasExcitation must still be true.
    QTest::newRow("A 0: no value") << 82.0 << 0.0 << AnalogDifference::Energy << 1.0 << 0.0 << 0.0 << "nan"
                                   << "nan";
    QTest::newRow("negative A: no value") << 82.0 << -27.0 << AnalogDifference::Masses << 1.0 << 0.0 << 0.0 << "nan"
                                          << "nan";
}

// The displacement is always compared. The excitation is compared only when one is reported.
void CoulombTest::analog()
{
    QFETCH(double, Z);
    QFETCH(double, A);
    QFETCH(AnalogDifference, difference);
    QFETCH(double, energy);
    QFETCH(double, analogMass);
    QFETCH(double, parentMass);
    QFETCH(QString, excitation);
    const auto r = physics::analogState(Z, A, difference, energy, analogMass, parentMass);
    QTEST(QString::asprintf("%.2f", r.displacementMeV), "displacement");
    // hasExcitation is expected false exactly when the row's excitation text is empty, which here
    // is only the None form.
    QCOMPARE(r.hasExcitation, !excitation.isEmpty());
    if (r.hasExcitation)
        QCOMPARE(QString::asprintf("%.2f", r.excitationMeV), excitation);
}

void CoulombTest::analogAtCubes_data()
{
    // A half-integer Z makes Z + 1/2 whole, and a perfect-cube A makes the divisor whole. For Z
    // 8.5, A 27: 4.236 - 0.861 = 3.375, then 3.375 - 1.782 = 1.593, and 3.375 - 0.93149 - 0.782 =
    // 1.66151.
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("displacement"); // MeV, exact decimals
    QTest::addColumn<double>("fromEnergy");   // excitation with E(a) - E(p) = 1 MeV
    QTest::addColumn<double>("fromMasses");   // excitation with masses 0.001 u apart
    // Where A^(1/3) is a whole number the results are exact decimals, worked by hand:
    // Delta E = 1.412 (Z + 1/2) / A^(1/3) - 0.861, then Delta E - 1 - 0.782 and
    // Delta E - 0.001 x 931.49 - 0.782 (n - 1H = 0.782 MeV, u = 931.49 MeV).
    // 1.412 x 9 / 3 = 4.236.
    QTest::newRow("Z 8.5, A 27") << 8.5 << 27.0 << 3.375 << 1.593 << 1.66151;
    // 1.412 x 50 / 5 = 14.12.
    QTest::newRow("Z 49.5, A 125") << 49.5 << 125.0 << 13.259 << 11.477 << 11.54551;
    // 1.412 x 80 / 10 = 11.296.
    QTest::newRow("Z 79.5, A 1000") << 79.5 << 1000.0 << 10.435 << 8.653 << 8.72151;
    // 1.412 x 2 / 2 = 1.412.
    QTest::newRow("Z 1.5, A 8") << 1.5 << 8.0 << 0.551 << -1.231 << -1.16249;
}

// To rounding, beyond the two decimals the page prints.
void CoulombTest::analogAtCubes()
{
    QFETCH(double, Z);
    QFETCH(double, A);
    QFETCH(double, displacement);
    QFETCH(double, fromEnergy);
    QFETCH(double, fromMasses);
    // The energy form gets a 1 MeV difference with both masses 0. The mass form below gets masses
    // 0.001 u apart and an energy of 0.
    const auto e = physics::analogState(Z, A, AnalogDifference::Energy, 1.0, 0.0, 0.0);
    const auto m = physics::analogState(Z, A, AnalogDifference::Masses, 0.0, 100.001, 100.0);
    // On failure the message prints the computed value to 17 significant digits, so a miss of a
    // few ulps is visible.
    QVERIFY2(std::fabs(e.displacementMeV - displacement) < 1e-12, qPrintable(QString::number(e.displacementMeV, 'g', 17)));
    QVERIFY2(std::fabs(e.excitationMeV - fromEnergy) < 1e-12, qPrintable(QString::number(e.excitationMeV, 'g', 17)));
    // 100.001 - 100 carries the rounding of the masses' last bits (about 1e-14 u).
    QVERIFY2(std::fabs(m.excitationMeV - fromMasses) < 1e-10, qPrintable(QString::number(m.excitationMeV, 'g', 17)));
}

// Each results string holds five space-separated values in the order of the column comment; "-"
// marks a value that is not checked.
void CoulombTest::barrier_data()
{
    QTest::addColumn<double>("Z1");
    QTest::addColumn<double>("A1");
    QTest::addColumn<double>("Z2");
    QTest::addColumn<double>("A2");
    QTest::addColumn<QString>("results"); // practical, Bass, interaction barrier, interaction radius, half-density distance
    // S = 120^(1/3) + 208^(1/3) = 4.932 + 5.925 = 10.857, so the second radius form gives 1.16 x
    // 10.857 + 2.4 = 14.99 fm. Then 1.44 x 4100 / 14.99 = 393.74, and 4100 / 10.857 = 377.62.
    QTest::newRow("defaults, S 10.857") << 50.0 << 120.0 << 82.0 << 208.0 << "377.62 398.62 393.74 14.99 11.81";
    // With every input taken as 1, S = 2, so the practical barrier is 0.50 and the radius is 1.36
    // x 2 + 0.5 = 3.22. Each R is 1.12 - 0.94 = 0.18, giving 0.36, and Bass is 1.44 / 3.36 = 0.43.
    QTest::newRow("all cleared: 1, 1, 1, 1") << 0.0 << 0.0 << 0.0 << 0.0 << "0.50 0.43 0.45 3.22 0.36";
    // Values below 1, including 0.5, give the same results as the all-cleared row, so each is
    // raised to 1.
    QTest::newRow("negative values raised to 1") << -50.0 << -1.0 << 0.5 << 0.0 << "0.50 0.43 0.45 3.22 0.36";
    QTest::newRow("S 9.865, first radius form") << 50.0 << 120.0 << 50.0 << 120.0 << "- - 258.69 13.92 -";
    QTest::newRow("S 10.132, second radius form") << 50.0 << 130.0 << 50.0 << 130.0 << "- - 254.37 14.15 -";
    // Just below S = 10 the first form gives about 1.36 x 10 + 0.5 = 14.10. At exactly 10 the
    // second gives 14.00, so the radius steps down by 0.1 fm at the switch.
    QTest::newRow("S just below 10") << 1.0 << 124.99999999999 << 1.0 << 124.99999999999 << "- - - 14.10 -";
    QTest::newRow("S 10 takes the second form") << 1.0 << 125.0 << 1.0 << 125.0 << "- - - 14.00 -";
}

void CoulombTest::barrier()
{
    QFETCH(double, Z1);
    QFETCH(double, A1);
    QFETCH(double, Z2);
    QFETCH(double, A2);
    QFETCH(QString, results);
    const auto r = physics::coulombBarrier(Z1, A1, Z2, A2);
    // The split must yield five fields, since all five indexes are read.
    const QStringList expected = results.split(' ');
    const double values[] = {r.practicalMeV, r.bassMeV, r.interactionMeV, r.interactionRadiusFm,
                             r.halfDensityDistanceFm};
    for (int i = 0; i < 5; ++i) {
        if (expected[i] != "-")
            QCOMPARE(QString::asprintf("%.2f", values[i]), expected[i]);
    }
}

void CoulombTest::barrierAtCubes_data()
{
    QTest::addColumn<double>("Z1");
    QTest::addColumn<double>("A1");
    QTest::addColumn<double>("Z2");
    QTest::addColumn<double>("A2");
    // Exact fractions, worked by hand from whole cube roots c1, c2 (S = c1 + c2):
    // practical Z1 Z2 / S; R = 1.12 c - 0.94 / c for each; Bass 1.44 Z1 Z2 / (R1 + R2 + 3);
    // interaction radius 1.36 S + 0.5 below S = 10, else 1.16 S + 2.4; its barrier 1.44 Z1 Z2 / radius.
    QTest::addColumn<QList<double>>("results"); // practical, Bass, interaction barrier, radius, half-density distance
    // c 2 and 6: R 1.77 + 6.56333.. = 25/3; 1.44 x 164 / (34/3) = 8856/425; S 8: 11.38 fm, 236.16/11.38.
    QTest::newRow("Z 2 A 8 on Z 82 A 216, S 8")
        << 2.0 << 8.0 << 82.0 << 216.0 << QList<double>{20.5, 8856.0 / 425.0, 11808.0 / 569.0, 11.38, 25.0 / 3.0};
    // c 3 and 4: R 3.04666.. + 4.245 = 175/24; 1.44 / (247/24) = 864/6175; S 7: 10.02 fm.
    QTest::newRow("Z 1 A 27 on Z 1 A 64, S 7")
        << 1.0 << 27.0 << 1.0 << 64.0 << QList<double>{1.0 / 7.0, 864.0 / 6175.0, 24.0 / 167.0, 10.02, 175.0 / 24.0};
    // c 5 and 5: R 5.412 each, 10.824; 144 / 13.824 = 125/12; S 10 takes 1.16 x 10 + 2.4 = 14 fm.
    QTest::newRow("Z 10 A 125 on Z 10 A 125, S 10")
        << 10.0 << 125.0 << 10.0 << 125.0 << QList<double>{10.0, 125.0 / 12.0, 72.0 / 7.0, 14.0, 10.824};
}

// To rounding, beyond the two decimals the page prints.
void CoulombTest::barrierAtCubes()
{
    // The relative tolerance, taken as a ratio, needs every expected value to be nonzero; all
    // three rows meet that.
    QFETCH(double, Z1);
    QFETCH(double, A1);
    QFETCH(double, Z2);
    QFETCH(double, A2);
    QFETCH(QList<double>, results);
    const auto r = physics::coulombBarrier(Z1, A1, Z2, A2);
    const double values[] = {r.practicalMeV, r.bassMeV, r.interactionMeV, r.interactionRadiusFm,
                             r.halfDensityDistanceFm};
    for (int i = 0; i < 5; ++i)
        QVERIFY2(std::fabs(values[i] / results[i] - 1.0) < 1e-12,
                 qPrintable(QString("%1: %2 against %3").arg(i).arg(values[i], 0, 'g', 17).arg(results[i], 0, 'g', 17)));
}

// Each row gives E, M, Z1 and Z2, with the average charge expected as two-decimal text.
void CoulombTest::chargeState_data()
{
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("M");
    QTest::addColumn<double>("Z1");
    QTest::addColumn<double>("Z2");
    QTest::addColumn<QString>("charge"); // "%.2f"
    QTest::newRow("defaults") << 100.0 << 208.0 << 82.0 << 4.0 << "28.29";
    QTest::newRow("carbon: medium factor 1") << 100.0 << 208.0 << 82.0 << 6.0 << "28.25";
    QTest::newRow("Z2 80") << 100.0 << 208.0 << 82.0 << 80.0 << "27.31";
    // With every input 0, the expected charge is still 1.01, above the Z1 of 0 passed in.
    QTest::newRow("all cleared: above Z1") << 0.0 << 0.0 << 0.0 << 0.0 << "1.01";
}

void CoulombTest::chargeState()
{
    QFETCH(double, E);
    QFETCH(double, M);
    QFETCH(double, Z1);
    QFETCH(double, Z2);
    QTEST(QString::asprintf("%.2f", physics::averageChargeState(E, M, Z1, Z2)), "charge");
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(CoulombTest)
#include "tst_physics_coulomb.moc"
