// Electron ranges (extrapolated and 99 %) and total stopping power, without widgets.
#include "calculators/physics/electronrange.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>

namespace {
// Results are compared as %.4g text, so expected strings take that form, such as "1.5e+04".
QString g4(double v)
{
    return QString::asprintf("%.4g", v);
}
} // namespace

class ElectronRangeTest : public QObject
{
    Q_OBJECT

private slots:
    void tableColumnSums();
    void ranges_data();
    void ranges();
    void stoppingPowerAtTableEnergies();
    void rangeGrowsWithEnergy();
};

// Column sums of the stopping-power table as published, and its energies rising.
void ElectronRangeTest::tableColumnSums()
{
    // The sums and the strictly rising order pin the table's contents as published.
    double e = 0.0, al = 0.0, pb = 0.0;
    for (const auto &row : physics::ElectronStoppingPowers) {
        e += row.energyKeV;
        al += row.aluminium;
        pb += row.lead;
    }
    QCOMPARE(e, 68880.0);
    QVERIFY(std::fabs(al - 50.069) < 1e-9);
    QVERIFY(std::fabs(pb - 36.413) < 1e-9);
    for (std::size_t j = 1; j < physics::ElectronStoppingPowers.size(); ++j)
        QVERIFY(physics::ElectronStoppingPowers[j].energyKeV > physics::ElectronStoppingPowers[j - 1].energyKeV);
}

void ElectronRangeTest::ranges_data()
{
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("rho");
    QTest::addColumn<double>("Z");
    // R(ex) mg/cm2, R(ex) mm, R(99) mg/cm2, R(99) mm with "%.4g"; empty: not compared
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QString>("dEdx"); // "%.4g", or "-" where none is given
    // The mm values follow mg/cm2 / (100 rho): 1664 / 532 = 3.128.
    QTest::newRow("defaults 4000 keV, Ge") << 4000.0 << 5.32 << 32.0 << "1664 3.128 2189 4.115" << "1.628";
    QTest::newRow("aluminium 1000 keV: the table") << 1000.0 << 2.7 << 13.0 << "387 1.433 466.5 1.728" << "1.486";
    QTest::newRow("lead 1000 keV: the table") << 1000.0 << 11.35 << 82.0 << "211.9 0.1867 340.3 0.2998" << "1.123";
    // An empty ranges string compares no range here, only the stopping power.
    QTest::newRow("20 keV ends the interval 10-20") << 20.0 << 2.7 << 13.0 << "" << "9.85";
    // The table ends, 10 and 30000 keV, count as outside; only energies strictly between them are
    // inside.
    QTest::newRow("10 keV: no stopping power") << 10.0 << 2.7 << 13.0 << "0.2546 0.0009429 0.3069 0.001137" << "-";
    QTest::newRow("30000 keV: no stopping power") << 30000.0 << 2.7 << 13.0 << "1.5e+04 55.56 1.808e+04 66.98" << "-";
    QTest::newRow("beryllium Z 4: factor 0.87") << 1000.0 << 1.85 << 4.0 << "489.2 2.644 564.2 3.05" << "1.533";
    // Only the first range is compared: 489.2 / 562.3 = 0.870, so the 0.87 factor applies at Z 4
    // exactly and not just above it.
    QTest::newRow("Z 4.0001: no factor") << 1000.0 << 1.85 << 4.0001 << "562.3" << "";
    QTest::newRow("Z 9: atomic-weight factor") << 100.0 << 2.7 << 9.0 << "13.97 0.05172 16.51 0.06115" << "3.253";
    // Zero inputs give the same ranges as negative ones. The mm value 6.117e-10 / (100 x 1e-8) =
    // 0.0006117 shows rho was raised to 1e-8.
    QTest::newRow("all empty: Z 1, rho and E 1e-8")
        << 0.0 << 0.0 << 0.0 << "6.117e-10 0.0006117 6.948e-10 0.0006948" << "-";
    QTest::newRow("all negative: Z 1, rho and E 1e-8")
        << -3.0 << -3.0 << -3.0 << "6.117e-10 0.0006117 6.948e-10 0.0006948" << "-";
}

void ElectronRangeTest::ranges()
{
    QFETCH(double, E);
    QFETCH(double, rho);
    QFETCH(double, Z);
    QFETCH(QString, ranges);
    QFETCH(QString, dEdx);
    const auto r = physics::electronRanges(E, rho, Z);
    const QStringList all{g4(r.extrapolatedMgCm2), g4(r.extrapolatedMm), g4(r.range99MgCm2), g4(r.range99Mm)};
    // SkipEmptyParts turns an empty string into an empty list, so mid compares only as many
    // leading ranges as are given, possibly none.
    const QStringList expected = ranges.split(' ', Qt::SkipEmptyParts);
    QCOMPARE(all.mid(0, expected.size()), expected);
    // "-" requires the energy to lie outside the table; an empty string skips the stopping-power
    // check entirely.
    if (dEdx == "-") {
        QVERIFY(r.outsideStoppingTable);
    } else if (!dEdx.isEmpty()) {
        QVERIFY(!r.outsideStoppingTable);
        QCOMPARE(g4(r.stoppingPowerKeVPerMgCm2), dEdx);
    }
}

// At a table energy aluminium and lead read their columns; halfway in Z
// (Z = 47.5) gives the mean of the two.
void ElectronRangeTest::stoppingPowerAtTableEnergies()
{
    for (const auto &row : physics::ElectronStoppingPowers) {
        const bool inside = row.energyKeV > 10.0 && row.energyKeV < 30000.0;
        const auto al = physics::electronRanges(row.energyKeV, 2.7, 13.0);
        const auto pb = physics::electronRanges(row.energyKeV, 11.35, 82.0);
        // Z 47.5 lies halfway between 13 and 82.
        const auto mid = physics::electronRanges(row.energyKeV, 5.0, 47.5);
        QCOMPARE(al.outsideStoppingTable, !inside);
        // At the two end energies only the outside flag is checked.
        if (!inside)
            continue;
        QVERIFY(std::fabs(al.stoppingPowerKeVPerMgCm2 - row.aluminium) < 1e-12);
        QVERIFY(std::fabs(pb.stoppingPowerKeVPerMgCm2 - row.lead) < 1e-12);
        QVERIFY(std::fabs(mid.stoppingPowerKeVPerMgCm2 - (row.aluminium + row.lead) / 2.0) < 1e-12);
    }
    // Just inside the ends the first and last intervals apply.
    QVERIFY(!physics::electronRanges(10.000001, 2.7, 13.0).outsideStoppingTable);
    QVERIFY(!physics::electronRanges(29999.99, 2.7, 13.0).outsideStoppingTable);
    QCOMPARE(g4(physics::electronRanges(10.000001, 2.7, 13.0).stoppingPowerKeVPerMgCm2), "16.5");
    QCOMPARE(g4(physics::electronRanges(29999.99, 2.7, 13.0).stoppingPowerKeVPerMgCm2), "2.746");
}

// A faster electron goes further, in every element of the fit's range.
void ElectronRangeTest::rangeGrowsWithEnergy()
{
    for (double z : {4.0, 13.0, 32.0, 82.0, 99.0}) {
        double previous = 0.0;
        // Energies rise by a factor of 1.25 from 1 keV: 47 steps up to 1.25^46, about 28,900 keV.
        for (double e = 1.0; e <= 30000.0; e *= 1.25) {
            const auto r = physics::electronRanges(e, 1.0, z);
            QVERIFY2(r.extrapolatedMgCm2 > previous, qPrintable(QString("Z %1, %2 keV").arg(z).arg(e)));
            // The 99 % range must exceed the extrapolated range at every energy tried.
            QVERIFY(r.range99MgCm2 > r.extrapolatedMgCm2);
            previous = r.extrapolatedMgCm2;
        }
    }
}

QTEST_GUILESS_MAIN(ElectronRangeTest)
#include "tst_physics_electronrange.moc"
