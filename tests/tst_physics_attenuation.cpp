// Photon attenuation: the half-thickness table, its interpolation in energy and Z,
// the K-edge corrections, mixtures by weight and the thickness units.
#include "calculators/physics/attenuation.h"

#include <QString>
#include <QTest>

#include <array>
#include <cmath>

using Triple = std::array<double, 3>;
// Registering the three-value array as a metatype lets QTest data columns and QFETCH carry one
// value per component slot.
Q_DECLARE_METATYPE(Triple)

class AttenuationTest : public QObject
{
    Q_OBJECT

private slots:
    void attenuation_data();
    void attenuation();
    void lowEnergyWarning_data();
    void lowEnergyWarning();
    void errorPath_data();
    void errorPath();
    void tableCells();
    void tableRowSums();
    void edgeFactorsAreTheTableJumps_data();
    void edgeFactorsAreTheTableJumps();
    void fits_data();
    void fits();
    void energyInterpolation_data();
    void energyInterpolation();
    void zInterpolation_data();
    void zInterpolation();
    void continuousAcrossRowEdge_data();
    void continuousAcrossRowEdge();
    void thickness_data();
    void thickness();
};

// Builds a one-component mix with fraction 1, so the result is the element's own half-thickness.
// With density and thickness at 1, halfThicknessGcm2 can be compared straight against table
// values.
static physics::Attenuation alone(double Z, double keV, double density = 1.0, double thickness = 1.0)
{
    // The zero slots are never read because N is 1; zInterpolation checks this with junk in the
    // third slot.
    return physics::attenuation(1, {Z, 0, 0}, {1, 0, 0}, keV, density, thickness);
}

void AttenuationTest::attenuation_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Triple>("z");
    QTest::addColumn<Triple>("f");
    QTest::addColumn<double>("keV");
    QTest::addColumn<double>("density");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<QString>("gcm2");
    QTest::addColumn<QString>("mm");
    QTest::addColumn<QString>("penetrate");
    const Triple bgo{83, 32, 8};
    const Triple bgoF{0.671, 0.175, 0.154};
    QTest::newRow("defaults: BGO at 500 keV")
        << 3 << bgo << bgoF << 500.0 << 7.13 << 3.56 << "5.06" << "7.10" << "0.6143";
    // Lead at 1000 keV is a table cell, 9.85 g/cm2, giving 9.85 / 11.35 x 10 = 8.68 mm.
    QTest::newRow("lead alone at a grid point is its table value")
        << 1 << Triple{82, 0, 0} << Triple{0, 0, 0} << 1000.0 << 11.35 << 3.56 << "9.85" << "8.68" << "0.7784";
    // With one component the fraction is not used, so 0 here and -7 below both give bismuth's own
    // 4.27 g/cm2.
    QTest::newRow("one component: fraction 0 is ignored")
        << 1 << Triple{83, 0, 0} << Triple{0, 0, 0} << 500.0 << 7.13 << 3.56 << "4.27" << "5.99" << "0.5614";
    QTest::newRow("one component: fraction -7 is ignored")
        << 1 << Triple{83, 0, 0} << Triple{-7, 0, 0} << 500.0 << 7.13 << 3.56 << "4.27" << "5.99" << "0.5614";
    // Bi lies below its own K edge at 89.5 keV while lead is above its own: lead's
    // value is moved back across the edge by lead's jump.
    QTest::newRow("Bi first, O second at 89.5 keV")
        << 2 << Triple{83, 8, 0} << Triple{0.5, 0.5, 0} << 89.5 << 10.0 << 1.0 << "0.69" << "0.69" << "0.3639";
    // The order of components does not change the mixed result.
    QTest::newRow("O first, Bi second at 89.5 keV")
        << 2 << Triple{8, 83, 0} << Triple{0.5, 0.5, 0} << 89.5 << 10.0 << 1.0 << "0.69" << "0.69" << "0.3639";
    // The pair at 34.99 and 35 keV shows a switch in the Z interpolation exponent at 35 keV, which
    // moves iron from 0.12 to 0.15 g/cm2.
    QTest::newRow("Fe at 34.99 keV: Z exponent 1.5")
        << 1 << Triple{26, 0, 0} << Triple{1, 0, 0} << 34.99 << 7.87 << 0.1 << "0.12" << "0.15" << "0.5531";
    QTest::newRow("Fe at 35 keV: Z exponent 1")
        << 1 << Triple{26, 0, 0} << Triple{1, 0, 0} << 35.0 << 7.87 << 0.1 << "0.15" << "0.19" << "0.6253";
    QTest::newRow("thickness 0 passes everything")
        << 3 << bgo << bgoF << 500.0 << 7.13 << 0.0 << "5.06" << "7.10" << "1.0000";
    // A negative thickness gives 0.5^(-3.56 / 5.06) = 1.6280, with no clamping.
    QTest::newRow("negative thickness passes more than everything")
        << 3 << bgo << bgoF << 500.0 << 7.13 << -3.56 << "5.06" << "7.10" << "1.6280";
    // The half-thickness in g/cm2 is unchanged; only the mm value uses the raised density:
    // 5.0634436 / 1e-4 x 10 = 506344.36.
    QTest::newRow("density 0 is raised to 1e-4")
        << 3 << bgo << bgoF << 500.0 << 0.0 << 3.56 << "5.06" << "506344.36" << "0.6143";
    QTest::newRow("negative density is raised to 1e-4")
        << 3 << bgo << bgoF << 500.0 << -3.0 << 3.56 << "5.06" << "506344.36" << "0.6143";
    // Fractions are scaled by their sum, so ten times the default weights gives the same mix.
    QTest::newRow("fractions need not sum to 1")
        << 3 << bgo << Triple{6.71, 1.75, 1.54} << 500.0 << 7.13 << 3.56 << "5.06" << "7.10" << "0.6143";
    // Z 1 at 30000 keV reads the last cell of its row, 39.7, so 397 mm at density 1.
    QTest::newRow("Z 1 at the grid's top takes its row")
        << 1 << Triple{1, 0, 0} << Triple{1, 0, 0} << 30000.0 << 1.0 << 1.0 << "39.70" << "397.00" << "0.9827";
    // At 1000 keV the exponent is 1. Z 2 puts weight (4 - 2) / (4 - 1) = 2/3 on ln 5.5 (Z 1) and
    // 1/3 on ln 12.3 (Z 4): exp(1.973) = 7.19.
    QTest::newRow("Z 2 interpolated between rows 1 and 4")
        << 1 << Triple{2, 0, 0} << Triple{1, 0, 0} << 1000.0 << 1.0 << 1.0 << "7.19" << "71.92" << "0.9081";
    // With weights swapped to 1/3 and 2/3 the same rule gives exp(2.241) = 9.41.
    QTest::newRow("Z 3 interpolated between rows 1 and 4")
        << 1 << Triple{3, 0, 0} << Triple{1, 0, 0} << 1000.0 << 1.0 << 1.0 << "9.41" << "94.06" << "0.9290";
}

void AttenuationTest::attenuation()
{
    QFETCH(int, n);
    QFETCH(Triple, z);
    QFETCH(Triple, f);
    QFETCH(double, keV);
    QFETCH(double, density);
    QFETCH(double, thickness);
    // For every valid row the reported component count must equal the N passed in.
    const auto r = physics::attenuation(n, z, f, keV, density, thickness);
    QVERIFY(!r.error);
    QCOMPARE(r.components, n);
    // Comparing printed text at fixed decimals checks the rounded values only, so digits beyond
    // them do not fail the test.
    QTEST(QString::asprintf("%.2f", r.halfThicknessGcm2), "gcm2");
    QTEST(QString::asprintf("%.2f", r.halfThicknessMm), "mm");
    QTEST(QString::asprintf("%.4f", r.transmittedFraction), "penetrate");
    // None of these rows lies below a component's low-energy limit, so no warning is expected.
    QVERIFY(!r.lowEnergy);
}

// The rows show each component taking the low-energy limit of the table row at or above its Z.
// Bismuth (83) uses uranium's 21.84 keV, Z 14 uses copper's, zinc uses tin's. Pb warns below its
// own 16.13 keV.
void AttenuationTest::lowEnergyWarning_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Triple>("z");
    QTest::addColumn<double>("keV");
    QTest::addColumn<bool>("warns");
    QTest::newRow("Pb at 15 keV, below its 16.13") << 1 << Triple{82, 0, 0} << 15.0 << true;
    QTest::newRow("Pb at 17 keV") << 1 << Triple{82, 0, 0} << 17.0 << false;
    QTest::newRow("Bi takes the U row's limit: 21.8 keV") << 1 << Triple{83, 0, 0} << 21.8 << true;
    QTest::newRow("Bi takes the U row's limit: 21.9 keV") << 1 << Triple{83, 0, 0} << 21.9 << false;
    // Aluminium's limit, 0.2384 keV, lies below the grid's 1.56 keV, and lower energies are
    // errors, so no valid input can trigger it.
    QTest::newRow("Al never warns, even at 1.56 keV") << 1 << Triple{13, 0, 0} << 1.56 << false;
    QTest::newRow("Z 14 takes the Cu row's 1.297, below the grid") << 1 << Triple{14, 0, 0} << 1.56 << false;
    QTest::newRow("Zn takes the Sn row's 4.635: 4.6 keV") << 1 << Triple{30, 0, 0} << 4.6 << true;
    QTest::newRow("Zn takes the Sn row's 4.635: 4.7 keV") << 1 << Triple{30, 0, 0} << 4.7 << false;
    QTest::newRow("U at the grid's first point") << 1 << Triple{92, 0, 0} << 1.56 << true;
    QTest::newRow("one heavy component of three warns") << 3 << Triple{8, 6, 82} << 15.0 << true;
    // Only the first N components are checked, so lead in the third slot does not count when N is
    // 2.
    QTest::newRow("a third component not counted does not warn") << 2 << Triple{8, 6, 82} << 15.0 << false;
}

void AttenuationTest::lowEnergyWarning()
{
    QFETCH(int, n);
    QFETCH(Triple, z);
    QFETCH(double, keV);
    // All fractions are 1 so the mix is always valid; density and thickness play no part in the
    // warning.
    const auto r = physics::attenuation(n, z, {1, 1, 1}, keV, 1.0, 1.0);
    QVERIFY(!r.error);
    QTEST(r.lowEnergy, "warns");
}

// The components column is 0 when N falls outside 1 to 3. Otherwise it is N even though the result
// is an error. Energy must lie within 1.56 to 30000 keV inclusive and Z within 1 to 92.
void AttenuationTest::errorPath_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Triple>("z");
    QTest::addColumn<Triple>("f");
    QTest::addColumn<double>("keV");
    QTest::addColumn<int>("components"); // the component fields still follow a valid N
    const Triple bgo{83, 32, 8};
    const Triple bgoF{0.671, 0.175, 0.154};
    QTest::newRow("N 4") << 4 << bgo << bgoF << 500.0 << 0;
    QTest::newRow("N 0 (also \"2.0\" or empty)") << 0 << bgo << bgoF << 500.0 << 0;
    QTest::newRow("N -1") << -1 << bgo << bgoF << 500.0 << 0;
    QTest::newRow("energy 0 (empty field)") << 3 << bgo << bgoF << 0.0 << 3;
    QTest::newRow("energy just below the grid") << 3 << bgo << bgoF << 1.5599 << 3;
    QTest::newRow("energy just above the grid") << 3 << bgo << bgoF << 30000.01 << 3;
    QTest::newRow("negative energy") << 1 << bgo << bgoF << -500.0 << 1;
    QTest::newRow("Z 0 (empty field)") << 2 << Triple{83, 0, 8} << bgoF << 500.0 << 2;
    QTest::newRow("Z 0.99") << 1 << Triple{0.99, 32, 8} << bgoF << 500.0 << 1;
    QTest::newRow("Z 92.01") << 3 << Triple{83, 32, 92.01} << bgoF << 500.0 << 3;
    QTest::newRow("Z -5") << 3 << Triple{-5, 32, 8} << bgoF << 500.0 << 3;
    QTest::newRow("fractions summing to 0") << 2 << bgo << Triple{0, 0, 0.154} << 500.0 << 2;
    QTest::newRow("fractions of both signs summing to 0") << 2 << bgo << Triple{1, -1, 0} << 500.0 << 2;
    // Two 1e308 weights sum to infinity, which is rejected the same way a zero sum is.
    QTest::newRow("fractions whose sum overflows") << 2 << bgo << Triple{1e308, 1e308, 0} << 500.0 << 2;
    // At 15 keV bismuth would warn, but errorPath checks lowEnergy stays false once an error is
    // found.
    QTest::newRow("second component of two above 92") << 2 << Triple{83, 93, 8} << bgoF << 15.0 << 2;
}

void AttenuationTest::errorPath()
{
    QFETCH(int, n);
    QFETCH(Triple, z);
    QFETCH(Triple, f);
    QFETCH(double, keV);
    // Density and thickness are fixed valid values, so only N, Z, fractions or energy can cause
    // the error.
    const auto r = physics::attenuation(n, z, f, keV, 7.13, 3.56);
    QVERIFY(r.error);
    QTEST(r.components, "components");
    QVERIFY(!r.lowEnergy);
}

void AttenuationTest::tableCells()
{
    // Row 0 is the energy grid and rows 1 to 8 are elements. Column 0 holds the element's Z, or 1
    // in the grid row, and columns 1 to 28 hold values on the grid.
    const auto &t = physics::HalfThicknessTable;
    // The grid: 1 in the label column, then the energies from 1.56 keV to 30 MeV.
    QStringList grid;
    // %g prints six significant digits, so the joined text checks each cell to that precision.
    for (int c = 0; c < 29; ++c)
        grid << QString::asprintf("%g", t[0][c]);
    // The doubled points 8.98/8.99, 29.2/29.21, 88/88.01 and 115.6/115.61 bracket the K edges of
    // the copper, tin, lead and uranium rows.
    QCOMPARE(grid.join(' '), QStringLiteral("1 1.56 2 5 8.98 8.99 15 20 29.2 29.21 50 88 88.01 115.6 115.61 200 350 "
                                            "500 700 1000 1500 2000 3000 4000 6000 10000 15000 20000 30000"));
    QStringList labels;
    for (int r = 1; r < 9; ++r)
        labels << QString::asprintf("%g", t[r][0]);
    QCOMPARE(labels.join(' '), QStringLiteral("1 4 6 13 29 50 82 92"));
    // The 1000 keV column and the grid's two ends for every element.
    QStringList at1MeV, first, last;
    for (int r = 1; r < 9; ++r) {
        // Column 19 is the 1000 keV grid point.
        at1MeV << QString::asprintf("%g", t[r][19]);
        first << QString::asprintf("%g", t[r][1]);
        last << QString::asprintf("%g", t[r][28]);
    }
    QCOMPARE(at1MeV.join(' '), QStringLiteral("5.5 12.3 10.9 11.3 11.8 12 9.85 8.9"));
    QCOMPARE(first.join(' '), QStringLiteral("0.356 0.0044 0.0011 0.000158 0.000172 0.00023 0.00033 0.00022"));
    QCOMPARE(last.join(' '), QStringLiteral("39.7 63.2 47.2 31.7 18.8 13.4 10 9.45"));
    // Lead's row whole.
    QStringList lead;
    // Lead is row 7; its row falls from 0.37 at 88 keV to 0.0917 at 88.01 keV, the jump across its
    // edge.
    for (int c = 1; c < 29; ++c)
        lead << QString::asprintf("%g", t[7][c]);
    QCOMPARE(lead.join(' '), QStringLiteral("0.00033 0.00055 0.00096 0.00416 0.00416 0.0063 0.0081 0.0214 0.0214 0.088 "
                                            "0.37 0.0917 0.18 0.18 0.697 2.55 4.36 7 9.85 13.4 15.2 16.7 16.7 15.9 "
                                            "14.3 12.5 11.4 10"));
}

void AttenuationTest::tableRowSums()
{
    // Sums of the 28 values of each row, so that any one mistyped cell fails.
    const QStringList expected{"218.391000", "413.331830", "338.079800", "284.681413",
                               "224.680490", "190.620338", "151.534060", "142.128970"};
    QStringList sums;
    for (int r = 1; r < 9; ++r) {
        double sum = 0.0;
        for (int c = 1; c < 29; ++c)
            sum += physics::HalfThicknessTable[r][c];
        sums << QString::asprintf("%.6f", sum);
    }
    // The sums are printed to six decimals, so one mistyped cell shows up as a mismatch in its
    // row.
    QCOMPARE(sums, expected);
    double grid = 0.0;
    for (int c = 1; c < 29; ++c)
        grid += physics::HalfThicknessTable[0][c];
    // The grid row's energies are summed too, so an edited energy also fails.
    QCOMPARE(QString::asprintf("%.2f", grid), QStringLiteral("94827.16"));
}

void AttenuationTest::edgeFactorsAreTheTableJumps_data()
{
    // k is the zero-based element row, one less than the table row: Cu is k 4 and table row 5.
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("edgeKeV");
    QTest::addColumn<double>("above");
    QTest::addColumn<double>("below");
    QTest::newRow("Cu") << 4 << "8.98" << 0.00243 << 0.0181;
    QTest::newRow("Sn") << 5 << "29.2" << 0.0158 << 0.0899;
    QTest::newRow("Pb") << 6 << "88" << 0.0917 << 0.37;
    QTest::newRow("U") << 7 << "115.6" << 0.143 << 0.521;
}

void AttenuationTest::edgeFactorsAreTheTableJumps()
{
    QFETCH(int, k);
    QFETCH(double, above);
    QFETCH(double, below);
    // The edge energy reported is the lower of the doubled grid points, such as 8.98 for copper.
    QTEST(QString::asprintf("%g", physics::TableKEdgeKeV(k)), "edgeKeV");
    // Each factor is the above-edge value over the below-edge value, to three decimals. For lead,
    // 0.0917 / 0.37 = 0.248, the same factor the Z interpolation rows use.
    QCOMPARE(QString::asprintf("%.3f", physics::EdgeFactors[k]), QString::asprintf("%.3f", above / below));
    // The light rows have their edges below the grid.
    for (int light = 0; light < 4; ++light)
        QCOMPARE(physics::TableKEdgeKeV(light), 0.0);
    // One factor per element row.
    QCOMPARE(physics::EdgeFactors.size(), size_t(8));
}

// Only the five heavier table elements have fitted K-edge and low-energy-limit values here,
// checked to four significant digits.
void AttenuationTest::fits_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<QString>("kEdge");
    QTest::addColumn<QString>("lowLimit");
    QTest::newRow("Al") << 13.0 << "1.544" << "0.2384";
    QTest::newRow("Cu") << 29.0 << "8.998" << "1.297";
    QTest::newRow("Sn") << 50.0 << "29.07" << "4.635";
    QTest::newRow("Pb") << 82.0 << "88.23" << "16.13";
    QTest::newRow("U") << 92.0 << "115.6" << "21.84";
}

void AttenuationTest::fits()
{
    QFETCH(double, Z);
    // The fitted edge need not match the grid's doubled point: copper's fit is 8.998 keV against
    // the grid's 8.98.
    QTEST(QString::asprintf("%.4g", physics::KEdgeEnergyFit(Z)), "kEdge");
    QTEST(QString::asprintf("%.4g", physics::LowEnergyLimitFit(Z)), "lowLimit");
}

void AttenuationTest::energyInterpolation_data()
{
    // A table element alone at an energy between two grid points (their energies
    // as the table lists them): a power law through the two printed values, and
    // their geometric mean halfway in ln E, both in 40-digit decimal arithmetic.
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("keV");
    QTest::addColumn<double>("ea");
    QTest::addColumn<double>("eb");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("midway"); // at sqrt(ea eb)
    // Between two grid points ln H is linear in ln E. At the geometric mean energy this gives the
    // geometric mean value: for Pb between 500 and 700 keV, sqrt(4.36 x 7) = 5.5245.
    QTest::newRow("H at 1.8 keV") << 1.0 << 1.8 << 1.56 << 2.0 << 0.505773465149841 << 0.482887150377808;
    QTest::newRow("Be at 12 keV") << 4.0 << 12.0 << 8.99 << 15.0 << 1.50781114978225 << 1.41700388143435;
    QTest::newRow("Al at 29.205 keV, inside a doubled point") << 13.0 << 29.205 << 29.2 << 29.21 << 0.57749480272306 << 0.577494588719236;
    // The doubled points around copper's edge hold 0.0181 and 0.00243, so the midway value is
    // sqrt(0.0181 x 0.00243) = 0.00663.
    QTest::newRow("Cu at 8.985 keV, across its edge") << 29.0 << 8.985 << 8.98 << 8.99 << 0.00663011560329956 << 0.00663196803369859;
    QTest::newRow("Sn at 100 keV") << 50.0 << 100.0 << 88.01 << 115.6 << 0.412208844231902 << 0.421433268738955;
    QTest::newRow("Pb at 600 keV") << 82.0 << 600.0 << 500.0 << 700.0 << 5.63507367346787 << 5.52449092677325;
    // Lead's row holds 16.7 at both 3000 and 4000 keV, so any point between them is exactly 16.7.
    QTest::newRow("Pb at 3500 keV, flat") << 82.0 << 3500.0 << 3000.0 << 4000.0 << 16.7 << 16.7;
    QTest::newRow("U at 25 MeV") << 92.0 << 25000.0 << 20000.0 << 30000.0 << 10.0764686566977 << 10.1491378944224;
    QTest::newRow("C at the grid's first point") << 6.0 << 1.56 << 1.56 << 2.0 << 0.0011 << 0.00159059737205869;
    // Exactly 88 keV takes the below-edge cell 0.37; the lower point of its interval is 50 keV.
    QTest::newRow("Pb at 88 keV: below its edge") << 82.0 << 88.0 << 50.0 << 88.0 << 0.37 << 0.180443897098239;
    // 88.01 keV takes the above-edge cell 0.0917.
    QTest::newRow("Pb at 88.01 keV: above its edge") << 82.0 << 88.01 << 88.0 << 88.01 << 0.0917 << 0.18419826274968;
}

void AttenuationTest::energyInterpolation()
{
    QFETCH(double, Z);
    QFETCH(double, keV);
    QFETCH(double, ea);
    QFETCH(double, eb);
    QFETCH(double, expected);
    QFETCH(double, midway);
    const auto r = alone(Z, keV);
    QVERIFY(!r.error);
    // A relative tolerance of 1e-12 leaves room only for floating-point rounding, not for a
    // different interpolation rule.
    QVERIFY2(std::abs(r.halfThicknessGcm2 / expected - 1.0) < 1e-12,
             qPrintable(QString::asprintf("%.17g against %.17g", r.halfThicknessGcm2, expected)));
    // The midway energy checks the interpolation's shape without depending on where keV falls in
    // its interval.
    const auto mid = alone(Z, std::sqrt(ea * eb));
    QVERIFY2(std::abs(mid.halfThicknessGcm2 / midway - 1.0) < 1e-12,
             qPrintable(QString::asprintf("%.17g against %.17g", mid.halfThicknessGcm2, midway)));
}

void AttenuationTest::zInterpolation_data()
{
    // A component between two rows, both values given by the table at a grid energy;
    // fu multiplies the upper row's value, fl divides the lower one's. The component's
    // Z is the one whose weight ((Zu - Z) / (Zu - Zl))^s is 1/2: Z = Zu - (Zu - Zl) 2^(-1/s).
    QTest::addColumn<double>("keV");
    QTest::addColumn<double>("zu");
    QTest::addColumn<double>("hu");
    QTest::addColumn<double>("zl");
    QTest::addColumn<double>("hl");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("fu");
    QTest::addColumn<double>("fl");
    // Z = 50 - 21 x 0.5 = 39.5, and the expected value is sqrt(12 x 11.8) = 11.90 g/cm2.
    QTest::newRow("Z 39.5 at 1 MeV, above every edge") << 1000.0 << 50.0 << 12.0 << 29.0 << 11.8 << 1.0 << 1.0 << 1.0;
    // With s 1.5, Z = 13 - 7 x 0.5^(2/3) = 8.59, and the expected value is sqrt(0.204 x 1.67).
    QTest::newRow("Z 8.59 at 20 keV, exponent 1.5") << 20.0 << 13.0 << 0.204 << 6.0 << 1.67 << 1.5 << 1.0 << 1.0;
    // Z 18.9 (edge 4.6 keV) above its edge, the Cu row below its own: the row's jump applies.
    QTest::newRow("Z 18.9 at 8.98 keV: Cu row moved across its edge")
        << 8.98 << 29.0 << 0.0181 << 13.0 << 0.0196 << 1.5 << 0.134 << 1.0;
    QTest::newRow("Z 18.9 at 8.99 keV: Cu row already above") << 8.99 << 29.0 << 0.00243 << 13.0 << 0.0196 << 1.5
                                                              << 1.0 << 1.0;
    // Z 66 (edge 54 keV) above its edge at 88 keV, the Pb row still below its own.
    QTest::newRow("Z 66 at 88 keV: Pb row moved across its edge")
        << 88.0 << 82.0 << 0.37 << 50.0 << 0.297 << 1.0 << 0.248 << 1.0;
    QTest::newRow("Z 66 at 88.01 keV: Pb row already above")
        << 88.01 << 82.0 << 0.0917 << 50.0 << 0.297 << 1.0 << 1.0 << 1.0;
    // Z 87 (edge 98 keV) below its edge, the Pb row above its own.
    QTest::newRow("Z 87 at 88.01 keV: Pb row moved back below its edge")
        << 88.01 << 92.0 << 0.267 << 82.0 << 0.0917 << 1.0 << 1.0 << 0.248;
    QTest::newRow("Z 87 at 88 keV: Pb row already below")
        << 88.0 << 92.0 << 0.267 << 82.0 << 0.37 << 1.0 << 1.0 << 1.0;
    QTest::newRow("Z 87 at 115.6 keV: U row moved across its edge")
        << 115.6 << 92.0 << 0.521 << 82.0 << 0.18 << 1.0 << 0.274 << 1.0;
    QTest::newRow("Z 87 at 200 keV: no edge in play")
        << 200.0 << 92.0 << 0.538 << 82.0 << 0.697 << 1.0 << 1.0 << 1.0;
    // Z 61.8 (edge 45 keV) below its edge at 29.21 keV, the Sn row above its own.
    QTest::newRow("Z 61.8 at 29.21 keV: Sn row moved back")
        << 29.21 << 82.0 << 0.0214 << 50.0 << 0.0158 << 1.5 << 1.0 << 0.176;
}

// Halfway in the weight, ln D is halfway between the two rows' (edge-corrected)
// logarithms: D is the geometric mean sqrt(fu Hu x Hl / fl).
void AttenuationTest::zInterpolation()
{
    QFETCH(double, keV);
    QFETCH(double, zu);
    QFETCH(double, hu);
    QFETCH(double, zl);
    QFETCH(double, hl);
    QFETCH(double, s);
    QFETCH(double, fu);
    QFETCH(double, fl);
    // Inverts the weight formula so the component's weight is exactly 1/2.
    const double Z = zu - (zu - zl) * std::pow(0.5, 1.0 / s);
    // At weight 1/2, ln D is the mean of the two edge-corrected logarithms, so D is their
    // geometric mean.
    const double expected = std::sqrt(fu * hu * hl / fl);
    const auto r = alone(Z, keV);
    QVERIFY(!r.error);
    QVERIFY2(std::abs(r.halfThicknessGcm2 / expected - 1.0) < 1e-12,
             qPrintable(QString::asprintf("Z %.4g: %.17g against %.17g", Z, r.halfThicknessGcm2, expected)));
    // Components beyond N are not read, whatever they hold.
    const auto same = physics::attenuation(1, {Z, 0, 500}, {1, 1, 1}, keV, 1.0, 1.0);
    QCOMPARE(same.halfThicknessGcm2, r.halfThicknessGcm2);
}

void AttenuationTest::continuousAcrossRowEdge_data()
{
    // An element whose own K edge is not at a row's edge sees no jump where the row
    // jumps: the edge correction takes the row across its edge on either side.
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("belowKeV");
    QTest::addColumn<double>("aboveKeV");
    // Iron lies between the aluminium and copper rows, so copper's jump at 8.98/8.99 would show up
    // without the edge correction.
    QTest::newRow("Fe across the Cu edge") << 26.0 << 8.98 << 8.99;
    QTest::newRow("Cd across the Sn edge (Sn is the upper row)") << 48.0 << 29.2 << 29.21;
    // Antimony lies just above tin, so tin is the lower row here while cadmium below takes it as
    // the upper one.
    QTest::newRow("Sb across the Sn edge (Sn is the lower row)") << 51.0 << 29.2 << 29.21;
    QTest::newRow("Tl across the Pb edge (Pb is the upper row)") << 81.0 << 88.0 << 88.01;
    QTest::newRow("At across the Pb edge (Pb is the lower row)") << 85.0 << 88.0 << 88.01;
    QTest::newRow("Pa across the U edge") << 91.0 << 115.6 << 115.61;
}

void AttenuationTest::continuousAcrossRowEdge()
{
    QFETCH(double, Z);
    QFETCH(double, belowKeV);
    QFETCH(double, aboveKeV);
    // The two energies are the doubled grid points where the row's own table value jumps.
    const double below = alone(Z, belowKeV).halfThicknessGcm2;
    const double above = alone(Z, aboveKeV).halfThicknessGcm2;
    // The factors are the jumps to three digits: the two sides agree within 1 %.
    QVERIFY2(std::abs(above / below - 1.0) < 0.01, qPrintable(QString::asprintf("%g against %g", above, below)));
}

void AttenuationTest::thickness_data()
{
    QTest::addColumn<bool>("fromMm");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("density");
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QString>("other");
    // g/cm2 is mm x density / 10; in the other direction mm is g/cm2 / density x 10: 3.56 / 7.13 x
    // 10 = 4.99.
    QTest::newRow("5 mm at 7.13 g/cm3 writes 3.56 g/cm2") << true << 5.0 << 7.13 << true << "3.56";
    QTest::newRow("3.56 g/cm2 at 7.13 g/cm3 writes 4.99 mm") << false << 3.56 << 7.13 << true << "4.99";
    // The sign carries through: -1 / 2 x 10 = -5.00.
    QTest::newRow("negative thickness converts") << false << -1.0 << 2.0 << true << "-5.00";
    // A density of 1e-4 gives 1 / 1e-4 x 10 = 100000 mm, with no upper bound.
    QTest::newRow("tiny density converts") << false << 1.0 << 1e-4 << true << "100000.00";
    // Unlike attenuation, which raises density to 1e-4, conversion refuses a density of zero or
    // below and leaves the other thickness at 0.
    QTest::newRow("density 0: nothing converted") << true << 5.0 << 0.0 << false << "0.00";
    QTest::newRow("negative density: nothing converted") << false << 5.0 << -7.13 << false << "0.00";
}

void AttenuationTest::thickness()
{
    QFETCH(bool, fromMm);
    QFETCH(double, thickness);
    QFETCH(double, density);
    const auto r = physics::convertThickness(fromMm ? physics::ThicknessUnit::Mm : physics::ThicknessUnit::Gcm2,
                                             thickness, density);
    QTEST(r.converted, "converted");
    QTEST(QString::asprintf("%.2f", r.otherThickness), "other");
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(AttenuationTest)
#include "tst_physics_attenuation.moc"
