// Compton kinematics and the electron unit conversion, without widgets.
#include "calculators/physics/electrons.h"
#include "calculators/physics/photons.h"

#include <QString>
#include <QTest>

#include <cmath>

using physics::ElectronUnit;

class PhotonsElectronsTest : public QObject
{
    Q_OBJECT

private slots:
    void compton_data();
    void compton();
    void electronUnits_data();
    void electronUnits();
    void everyUnitAsTheInput_data();
    void everyUnitAsTheInput();
};

static QString f3(double v)
{
    return QString::asprintf("%.3f", v);
}

void PhotonsElectronsTest::compton_data()
{
    QTest::addColumn<double>("energy");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("scattered");
    QTest::addColumn<QString>("electron");
    QTest::addColumn<QString>("electronAngle");
    QTest::newRow("defaults 1000 keV, 30 degr") << 1000.0 << 30.0 << "792.279" << "207.721" << "51.610";
    QTest::newRow("backscatter 180 degr") << 1000.0 << 180.0 << "203.505" << "796.495" << "0.000";
    QTest::newRow("beyond 180 turns the electron over") << 1000.0 << 330.0 << "792.278" << "207.722" << "-51.610";
    QTest::newRow("zero angle: no recoil, limit 90") << 1000.0 << 0.0 << "1000.000" << "0.000" << "90.000";
    QTest::newRow("full turn: sine held at -1") << 1000.0 << 360.0 << "1000.000" << "0.000" << "-90.000";
    QTest::newRow("90 degr") << 1000.0 << 90.0 << "338.187" << "661.813" << "18.685";
    QTest::newRow("energy raised to 1e-4 keV") << -5.0 << 90.0 << "0.000" << "0.000" << "45.000";
}

void PhotonsElectronsTest::compton()
{
    QFETCH(double, energy);
    QFETCH(double, angle);
    const auto r = physics::compton(energy, angle);
    QTEST(f3(r.scatteredKeV), "scattered");
    QTEST(f3(r.electronKeV), "electron");
    QTEST(f3(r.electronAngleDeg), "electronAngle");
}

void PhotonsElectronsTest::electronUnits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("all"); // the ten values with "%.6g", the input unit included
    QTest::newRow("keV 511") << 0 << 511.0 << "511 0.511 1 2.95232 2952.32 1.73207 0.885077 2.59628e+08 25.9628 0.866026";
    QTest::newRow("keV 1000") << 0 << 1000.0 << "1000 1 1.95695 4.74322 4743.22 2.78275 1.42197 2.82128e+08 28.2128 0.941079";
    QTest::newRow("MeV 1") << 1 << 1.0 << "1000 1 1.95695 4.74322 4743.22 2.78275 1.42197 2.82128e+08 28.2128 0.941079";
    QTest::newRow("T mm 1") << 3 << 1.0 << "81.4485 0.0814485 0.159391 1 1000 0.586679 0.29979 1.51701e+08 15.1701 0.50602";
    QTest::newRow("T mm -1") << 3 << -1.0 << "81.4485 0.0814485 0.159391 1 1000 0.586679 0.29979 1.51701e+08 15.1701 0.50602";
    QTest::newRow("Gauss cm 1000") << 4 << 1000.0 << "81.4485 0.0814485 0.159391 1 1000 0.586679 0.29979 1.51701e+08 15.1701 0.50602";
    QTest::newRow("mc 1") << 5 << 1.0 << "211.658 0.211658 0.414204 1.7045 1704.5 1 0.510992 2.11984e+08 21.1984 0.707102";
    QTest::newRow("cm/ns 10") << 8 << 10.0 << "31.0442 0.0310442 0.060752 0.603109 603.109 0.353832 0.180806 1e+08 10 0.333564";
    QTest::newRow("m/s 1e8") << 7 << 1e8 << "31.0442 0.0310442 0.060752 0.603109 603.109 0.353832 0.180806 1e+08 10 0.333564";
    QTest::newRow("cm/ns 40 held below c") << 8 << 40.0 << "3.6128e+06 3612.8 7070.07 12052.8 1.20528e+07 7071.12 3613.31 2.99792e+08 29.9792 1";
    QTest::newRow("beta 1 held below c") << 9 << 1.0 << "3.6128e+06 3612.8 7070.07 12052.8 1.20528e+07 7071.12 3613.31 2.99792e+08 29.9792 1";
    QTest::newRow("beta -0.5 as 0.5") << 9 << -0.5 << "79.0518 0.0790518 0.154701 0.984107 984.107 0.577355 0.295025 1.49896e+08 14.9896 0.5";
    QTest::newRow("empty field is 0") << 0 << 0.0 << "0 0 0 0 0 0 0 0 0 0";
    QTest::newRow("keV -100: momenta are not numbers") << 0 << -100.0 << "-100 -0.1 -0.195695 nan nan nan nan nan nan nan";
}

void PhotonsElectronsTest::electronUnits()
{
    QFETCH(int, unit);
    QFETCH(double, value);
    QFETCH(QString, all);
    const auto values = physics::convertElectron(static_cast<ElectronUnit>(unit), value);
    QStringList texts;
    for (double v : values)
        texts << QString::asprintf("%.6g", v);
    QStringList expected = all.split(' ');
    // The input field is never written; compare the nine converted values.
    texts.removeAt(unit);
    expected.removeAt(unit);
    QCOMPARE(texts, expected);
}

void PhotonsElectronsTest::everyUnitAsTheInput_data()
{
    // Kinetic energies from the definitions, T = sqrt(p^2 + m^2) - m for a
    // momentum and (gamma - 1) m for a speed, with mc^2 = 510.99895 keV (CODATA
    // 2018) and c = 299792458 m/s, in 40-digit decimal arithmetic. The page's own
    // rest energy (510.998902 keV, CODATA 1998) lies 1e-7 below; its factors
    // (299.79 keV per T mm, 1.7045 and 3.33564 T mm per mc and per MeV/c) are
    // rounded to a few parts in 1e5. The tolerances say so.
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("keV");
    QTest::addColumn<double>("tolerance"); // relative, on the energy and on the value read back
    QTest::newRow("keV 100") << 0 << 100.0 << 100.0 << 1e-12;
    QTest::newRow("MeV 0.1") << 1 << 0.1 << 100.0 << 1e-12;
    QTest::newRow("mc^2 1") << 2 << 1.0 << 510.99895 << 2e-7;
    QTest::newRow("mc^2 3") << 2 << 3.0 << 1532.99685 << 2e-7;
    QTest::newRow("T mm 1: 299.792458 keV/c") << 3 << 1.0 << 81.4497353516 << 5e-5;
    QTest::newRow("Gauss cm 1000") << 4 << 1000.0 << 81.4497353516 << 5e-5;
    QTest::newRow("mc 1") << 5 << 1.0 << 211.662695448 << 5e-5;
    QTest::newRow("MeV/c 1") << 6 << 1.0 << 611.997010323 << 5e-5;
    QTest::newRow("MeV/c 0.1") << 6 << 0.1 << 9.69282725513 << 5e-5;
    QTest::newRow("m/s 1e8") << 7 << 1e8 << 31.0442084374 << 2e-7;
    QTest::newRow("cm/ns 20") << 8 << 20.0 << 174.958222626 << 2e-7;
    QTest::newRow("beta 0.5") << 9 << 0.5 << 79.0518126762 << 2e-7;
}

// Each unit as the input: the energy it stands for, and the same value in its
// own unit when converted back.
void PhotonsElectronsTest::everyUnitAsTheInput()
{
    QFETCH(int, unit);
    QFETCH(double, value);
    QFETCH(double, keV);
    QFETCH(double, tolerance);
    const auto values = physics::convertElectron(static_cast<ElectronUnit>(unit), value);
    QVERIFY2(std::fabs(values[0] / keV - 1.0) < tolerance,
             qPrintable(QString("%1 keV against %2").arg(values[0], 0, 'g', 12).arg(keV, 0, 'g', 12)));
    const double back = values[static_cast<std::size_t>(unit)];
    QVERIFY2(std::fabs(back / value - 1.0) < 2.0 * tolerance + 1e-12, qPrintable(QString::number(back, 'g', 12)));
}

QTEST_GUILESS_MAIN(PhotonsElectronsTest)
#include "tst_physics_photons_electrons.moc"
