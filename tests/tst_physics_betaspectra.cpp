// Allowed beta spectra and the Fermi-Kurie analysis, without widgets.
#include "calculators/physics/betaspectra.h"
#include "calculators/physics/fermi.h"
#include "calculators/physics/screening.h"
#include "tests/support/kuriereports.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <climits>
#include <cmath>

using physics::KurieSpectrum;

namespace {
// The columns of a spectrum as the pages print them, "%.2f" joined by blanks.
QString column(const physics::BetaSpectrum &s, double physics::SpectrumChannel::*member)
{
    // Builds one "%.2f" text per channel through the pointer to member, so the same helper prints
    // energyKeV, counts or screenedCounts. It reads only the first channelCount entries of
    // channels.
    QStringList texts;
    for (int i = 0; i < s.channelCount; ++i)
        texts << QString::asprintf("%.2f", s.channels[static_cast<std::size_t>(i)].*member);
    // Single blanks between the texts match the expected strings in spectrum_data. A spectrum with
    // no channels would give an empty string.
    return texts.join(' ');
}

// Prints each KurieRow as channel, energy, counts and Kurie value, separated by tabs, with a
// newline after every row. The result is compared whole against the "rows" column of
// reportRows_data, so an empty vector has to give "".
QString rowsText(const std::vector<physics::KurieRow> &rows)
{
    QString text;
    for (const auto &r : rows)
        text += QString::asprintf("%4d\t%8.3g\t%8.3g\t%8.3g\n", r.channel, r.energyKeV, r.counts, r.kurie);
    return text;
}

// Counts 1 to 10 used in the default report rows. Starting at channel 1, they give channel n a
// count of n.
const std::vector<double> channelNumbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
} // namespace

// Registers KurieSpectrum with the meta-type system so it can serve as a QTest::addColumn type and
// be read back with QFETCH.
Q_DECLARE_METATYPE(KurieSpectrum)

class BetaSpectraTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs each _data slot first to fill the rows of the slot of the same name.
    // screenedOverUnscreenedIsTheFactor has no _data slot and runs once.
    void spectrum_data();
    void spectrum();
    void binsHeldToTheirBounds_data();
    void binsHeldToTheirBounds();
    void spectrumIsAStraightKuriePlot_data();
    void spectrumIsAStraightKuriePlot();
    void screenedOverUnscreenedIsTheFactor();
    void momentumToEnergy_data();
    void momentumToEnergy();
    void kurieValue_data();
    void kurieValue();
    void kurieValueFromTheTable_data();
    void kurieValueFromTheTable();
    void kurieZ_data();
    void kurieZ();
    void range_data();
    void range();
    void calibration_data();
    void calibration();
    void reportRows_data();
    void reportRows();
};

// Energies are bin centres, Emax / bins times (i + 0.5). For example, 5000 keV over 10 bins gives
// 500 keV bins, so the first centre is 250. The counts of each row add up to 10000: the ten
// default beta- counts sum to 10000.00.
void BetaSpectraTest::spectrum_data()
{
    QTest::addColumn<bool>("positron");
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("Emax");
    QTest::addColumn<int>("typedBins");
    QTest::addColumn<QString>("energies");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("screened"); // positrons only
    // Negatron rows pass an empty screened text, because spectrum() compares that column only when
    // positron is true.
    QTest::newRow("beta- defaults Z 50, 5000 keV, 10 bins")
        << false << 50.0 << 5000.0 << 10
        << "250.00 750.00 1250.00 1750.00 2250.00 2750.00 3250.00 3750.00 4250.00 4750.00"
        << "458.25 943.08 1365.74 1635.56 1689.69 1539.46 1209.17 773.71 340.15 45.19" << "";
    QTest::newRow("beta- Z 1, 1000 keV, 4 bins") << false << 1.0 << 1000.0 << 4 << "125.00 375.00 625.00 875.00"
                                                 << "2970.82 4001.04 2583.82 444.33" << "";
    QTest::newRow("beta- Z 100, 1000 keV, 4 bins") << false << 100.0 << 1000.0 << 4 << "125.00 375.00 625.00 875.00"
                                                   << "4494.93 3517.34 1738.91 248.81" << "";
    QTest::newRow("beta- Z 50, 30000 keV, 3 bins") << false << 50.0 << 30000.0 << 3 << "5000.00 15000.00 25000.00"
                                                   << "2688.66 5825.36 1485.99" << "";
    QTest::newRow("beta+ defaults Z 80, 300 keV, 10 bins")
        << true << 80.0 << 300.0 << 10 << "15.00 45.00 75.00 105.00 135.00 165.00 195.00 225.00 255.00 285.00"
        << "0.49 134.13 686.97 1420.43 1959.77 2099.52 1819.52 1237.46 564.93 76.77"
        << "12.21 271.82 887.56 1550.13 1955.39 1987.66 1665.32 1106.53 496.72 66.65";
    QTest::newRow("beta+ Z 30, 300 keV, 3 bins: up to Z 49 one screening fit at every energy") << true << 30.0 << 300.0 << 3 << "50.00 150.00 250.00"
                                                             << "3240.21 5589.01 1170.78" << "3446.32 5431.26 1122.42";
    QTest::newRow("beta+ Z 1, 1000 keV, 4 bins") << true << 1.0 << 1000.0 << 4 << "125.00 375.00 625.00 875.00"
                                                 << "2927.52 4018.16 2605.40 448.92" << "2929.03 4017.58 2604.63 448.76";
    QTest::newRow("beta+ Z 100, 3000 keV, 4 bins") << true << 100.0 << 3000.0 << 4 << "375.00 1125.00 1875.00 2625.00"
                                                   << "1718.07 4478.72 3237.99 565.22"
                                                   << "1813.86 4446.25 3185.72 554.17";
    // With a single bin, the centre is Emax / 2, here 2500 keV, and the one channel holds the
    // whole normalization of 10000.
    QTest::newRow("beta- one bin holds every count") << false << 50.0 << 5000.0 << 1 << "2500.00" << "10000.00" << "";
    QTest::newRow("beta+ one bin holds every count") << true << 80.0 << 300.0 << 1 << "150.00" << "10000.00"
                                                     << "10000.00";
}

void BetaSpectraTest::spectrum()
{
    QFETCH(bool, positron);
    QFETCH(double, Z);
    QFETCH(double, Emax);
    QFETCH(int, typedBins);
    QFETCH(QString, screened);
    // typedBins goes in as typed, unclamped. Rows here stay within the bin limits checked in
    // binsHeldToTheirBounds.
    const auto s = positron ? physics::positronSpectrum(Z, Emax, typedBins) : physics::negatronSpectrum(Z, Emax, typedBins);
    // QTEST reads the expected value from the "energies" column of the current row directly, so
    // energies and counts need no QFETCH.
    QTEST(column(s, &physics::SpectrumChannel::energyKeV), "energies");
    QTEST(column(s, &physics::SpectrumChannel::counts), "counts");
    // Only positron spectra have a screened column worth checking.
    if (positron)
        QCOMPARE(column(s, &physics::SpectrumChannel::screenedCounts), screened);
}

// Each row types Z, Emax and a bin count, then names the values they should be held to. The test
// rebuilds the spectrum from those held values and expects identical columns.
void BetaSpectraTest::binsHeldToTheirBounds_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("Emax");
    QTest::addColumn<int>("typedBins");
    QTest::addColumn<int>("bins");
    QTest::addColumn<double>("sameAsZ"); // the spectrum equals that of this Z, as typed
    QTest::addColumn<double>("sameAsEmax");
    QTest::addColumn<double>("total"); // the counts summed, both spectra
    // A typed count of 0 and one of -3 both give one channel. Above 200 the count stops at 200,
    // even for INT_MAX.
    QTest::newRow("0 bins: one") << 50.0 << 5000.0 << 0 << 1 << 50.0 << 5000.0 << 10000.0;
    QTest::newRow("-3 bins: one") << 50.0 << 5000.0 << -3 << 1 << 50.0 << 5000.0 << 10000.0;
    QTest::newRow("200 bins") << 50.0 << 5000.0 << 200 << 200 << 50.0 << 5000.0 << 10000.0;
    QTest::newRow("1000 bins: 200") << 50.0 << 5000.0 << 1000 << 200 << 50.0 << 5000.0 << 10000.0;
    QTest::newRow("INT_MAX bins: 200") << 50.0 << 5000.0 << INT_MAX << 200 << 50.0 << 5000.0 << 10000.0;
    // Z of 0 or below gives the same spectrum as Z 1 at the same Emax and bins.
    QTest::newRow("Z 0 is Z 1") << 0.0 << 1000.0 << 4 << 4 << 1.0 << 1000.0 << 10000.0;
    QTest::newRow("Z -20 is Z 1") << -20.0 << 1000.0 << 4 << 4 << 1.0 << 1000.0 << 10000.0;
    // At 1e-10 keV the Fermi fits underflow to 0 (ln 0 in the interpolation): the
    // counts have no value and neither has their sum.
    QTest::newRow("Emax -5 is 1e-10 keV: no counts") << 50.0 << -5.0 << 3 << 3 << 50.0 << 1e-10 << qQNaN();
}

// The bin count is held to 1..200, Z raised to 1 and Emax to 1e-10 keV, on both spectra.
void BetaSpectraTest::binsHeldToTheirBounds()
{
    QFETCH(double, Z);
    QFETCH(double, Emax);
    QFETCH(int, typedBins);
    QFETCH(int, bins);
    QFETCH(double, sameAsZ);
    QFETCH(double, sameAsEmax);
    QFETCH(double, total);
    // Both spectrum functions take the same arguments, so the ternary yields a single function
    // pointer type. Every row is then checked on beta- and beta+ alike.
    for (bool positron : {false, true}) {
        const auto spectrum = positron ? &physics::positronSpectrum : &physics::negatronSpectrum;
        const auto s = spectrum(Z, Emax, typedBins);
        // The held bin count, not the typed one.
        QCOMPARE(s.channelCount, bins);
        // The reference spectrum is built from the bounds typed directly. If clamping and typing
        // the bound ever differed, the column texts below would not match.
        const auto same = spectrum(sameAsZ, sameAsEmax, bins);
        // Only energies and unscreened counts are compared here. The screened column is left to
        // spectrum() and screenedOverUnscreenedIsTheFactor.
        for (auto member : {&physics::SpectrumChannel::energyKeV, &physics::SpectrumChannel::counts})
            QCOMPARE(column(s, member), column(same, member));
        // The counts are normalized to 10000 in all.
        double sum = 0.0;
        // Sums the counts of every channel.
        for (int i = 0; i < s.channelCount; ++i)
            sum += s.channels[static_cast<std::size_t>(i)].counts;
        // A NaN sum fails any "< 1e-6" test, so a row expecting NaN needs its own isnan branch.
        // Otherwise the sum must be within 1e-6 of the total.
        if (std::isnan(total))
            QVERIFY2(std::isnan(sum), qPrintable(QString::number(sum, 'g', 17)));
        else
            QVERIFY2(std::fabs(sum - total) < 1e-6, qPrintable(QString::number(sum, 'g', 17)));
    }
}

// Z 50 and Z 30 reach 5000 and 3000 keV, past 2000 keV, where the row names note the Fermi fits
// change.
void BetaSpectraTest::spectrumIsAStraightKuriePlot_data()
{
    QTest::addColumn<bool>("positron");
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("Emax");
    QTest::newRow("beta- Z 50, 5000 keV, across 2000 keV") << false << 50.0 << 5000.0;
    QTest::newRow("beta- Z 20, 800 keV") << false << 20.0 << 800.0;
    QTest::newRow("beta+ Z 30, 3000 keV, across 2000 keV") << true << 30.0 << 3000.0;
    QTest::newRow("beta+ Z 90, 600 keV") << true << 90.0 << 600.0;
}

// An allowed spectrum is what the Kurie analysis straightens: at a tabulated Z
// (where F in ln F and F linear agree) the Kurie value of every bin is
// proportional to Emax - E.
void BetaSpectraTest::spectrumIsAStraightKuriePlot()
{
    QFETCH(bool, positron);
    QFETCH(double, Z);
    QFETCH(double, Emax);
    // 25 bins give enough points to test straightness along the whole spectrum.
    const auto s = positron ? physics::positronSpectrum(Z, Emax, 25) : physics::negatronSpectrum(Z, Emax, 25);
    // Energy spectra only, matching the flag. Momentum is not used here.
    const KurieSpectrum kind = positron ? KurieSpectrum::PositronEnergy : KurieSpectrum::ElectronEnergy;
    double slope = 0.0;
    for (int i = 0; i < s.channelCount; ++i) {
        const auto &c = s.channels[static_cast<std::size_t>(i)];
        // Z is whole in every row, so the cast to int loses nothing and the Kurie value uses the
        // same Z as the spectrum.
        const double k = physics::kurieValue(kind, static_cast<int>(Z), c.energyKeV, c.counts);
        // On a straight Kurie plot, K equals slope times (Emax - E), so this ratio must be the
        // same in every bin.
        const double ratio = k / (Emax - c.energyKeV);
        // The first bin fixes the reference slope, and each later bin must match it to 1e-9
        // relative.
        if (i == 0)
            slope = ratio;
        QVERIFY2(std::fabs(ratio / slope - 1.0) < 1e-9, qPrintable(QString("bin %1").arg(i + 1)));
    }
}

// The screened column is the unscreened one times the screening factor of each
// bin, renormalized: their ratio over S(Z, E) is the same in every bin.
void BetaSpectraTest::screenedOverUnscreenedIsTheFactor()
{
    // The Z values include a fractional one, 49.5, and one above the table's rows, 130. All of
    // them use 400 keV and 20 bins.
    for (double z : {30.0, 49.5, 80.0, 130.0}) {
        const auto s = physics::positronSpectrum(z, 400.0, 20);
        double first = 0.0;
        for (int i = 0; i < s.channelCount; ++i) {
            const auto &c = s.channels[static_cast<std::size_t>(i)];
            // If screened equals counts times S(Z, E) times one renormalization constant, this
            // quotient is that constant in every bin.
            const double r = c.screenedCounts / c.counts / physics::PositronScreeningFactor(z, c.energyKeV);
            if (i == 0)
                first = r;
            // Holds every bin's quotient to the first within 1e-12 relative.
            QVERIFY2(std::fabs(r / first - 1.0) < 1e-12, qPrintable(QString("Z %1 bin %2").arg(z).arg(i + 1)));
        }
    }
}

// Rigidity in T mm goes in; the kinetic energy in keV comes out, printed "%.6g". A negative P
// gives the same energy as its magnitude.
void BetaSpectraTest::momentumToEnergy_data()
{
    QTest::addColumn<double>("P");
    QTest::addColumn<QString>("E"); // "%.6g"
    QTest::newRow("0 T mm") << 0.0 << "0";
    QTest::newRow("0.5 T mm") << 0.5 << "21.5312";
    QTest::newRow("1 T mm") << 1.0 << "81.4483";
    QTest::newRow("-1 T mm as 1") << -1.0 << "81.4483";
    QTest::newRow("1.5 T mm") << 1.5 << "169.689";
    QTest::newRow("10 T mm") << 10.0 << "2530.14";
    QTest::newRow("100 T mm") << 100.0 << "29472.4";
}

void BetaSpectraTest::momentumToEnergy()
{
    QFETCH(double, P);
    // Checks the printed value against the "E" column.
    QTEST(QString::asprintf("%.6g", physics::PtoE(P)), "E");
    // The kinetic energy of an electron of rigidity P: pc = 299.792458 keV per T mm (c exactly)
    // and mc^2 = 510.99895 keV (CODATA 2018). The handbook's rounded 299.79 and 511 keep it
    // within 3e-5.
    const double pc = 299.792458 * P;
    const double m = 510.99895;
    // Relativistic kinetic energy, sqrt((pc)^2 + (mc^2)^2) - mc^2. For P = 1: pc = 299.79, the
    // root is about 592.45, minus 511.00 leaves about 81.45 keV, against 81.4483 from PtoE.
    const double exact = std::sqrt(pc * pc + m * m) - m;
    // At P = 0 the exact energy is 0 and the ratio would be 0/0, so that row checks only the
    // printed "0".
    if (P != 0.0)
        QVERIFY2(std::fabs(physics::PtoE(P) / exact - 1.0) < 3e-5, qPrintable(QString::number(exact, 'g', 12)));
}

// The "defaults channel n" rows use the default calibration A 1, B 0. That puts channel n at E = n
// - 0.5 with count N = n, as in calibration_data and reportRows_data.
void BetaSpectraTest::kurieValue_data()
{
    QTest::addColumn<KurieSpectrum>("spectrum");
    QTest::addColumn<int>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("N");
    QTest::addColumn<QString>("K"); // "%.4g"
    // Short aliases keep the rows on one line.
    const auto e = KurieSpectrum::ElectronEnergy;
    const auto p = KurieSpectrum::PositronEnergy;
    const auto m = KurieSpectrum::ElectronMomentum;
    QTest::newRow("beta- defaults channel 1") << e << 9 << 0.5 << 1.0 << "27.94";
    QTest::newRow("beta- defaults channel 2") << e << 9 << 1.5 << 2.0 << "41.25";
    QTest::newRow("beta- defaults channel 3") << e << 9 << 2.5 << 3.0 << "50.6";
    QTest::newRow("beta- defaults channel 10") << e << 9 << 9.5 << 10.0 << "86.78";
    QTest::newRow("beta+ Z 15 channel 1") << p << 15 << 0.5 << 1.0 << "1616";
    QTest::newRow("beta+ Z 15 channel 2") << p << 15 << 1.5 << 2.0 << "718.2";
    QTest::newRow("beta+ Z 15 channel 3") << p << 15 << 2.5 << 3.0 << "557";
    QTest::newRow("beta+ Z 15 channel 10") << p << 15 << 9.5 << 10.0 << "361.7";
    // Momentum rows pass PtoE of the rigidity as E, so E reaches kurieValue in keV whatever the
    // spectrum kind.
    QTest::newRow("momentum Z 15, 0.5 T mm") << m << 15 << physics::PtoE(0.5) << 1.0 << "38.27";
    QTest::newRow("momentum Z 15, 1.5 T mm") << m << 15 << physics::PtoE(1.5) << 2.0 << "23.59";
    QTest::newRow("momentum Z 15, 2.5 T mm") << m << 15 << physics::PtoE(2.5) << 3.0 << "18.21";
    QTest::newRow("momentum Z 15, 9.5 T mm above 2000 keV") << m << 15 << physics::PtoE(9.5) << 10.0 << "9.12";
    QTest::newRow("beta- Z 40, 1006 keV") << e << 40 << 1006.0 << 1000.0 << "110.8";
    QTest::newRow("beta+ Z 40, 1006 keV") << p << 40 << 1006.0 << 1000.0 << "299";
    QTest::newRow("momentum Z 40, 1006 keV") << m << 40 << 1006.0 << 1000.0 << "114.2";
    QTest::newRow("beta- Z 40, 2500 keV") << e << 40 << 2500.0 << 1000.0 << "57.9";
    QTest::newRow("beta+ Z 40, 2500 keV") << p << 40 << 2500.0 << 1000.0 << "146.3";
    QTest::newRow("momentum Z 40, 2500 keV") << m << 40 << 2500.0 << 1000.0 << "58.33";
    QTest::newRow("beta- 2000 keV: the Fermi fit up to 2000 keV") << e << 40 << 2000.0 << 1000.0 << "68.58";
    QTest::newRow("beta- 2000.0001 keV: the Fermi fit above 2000 keV") << e << 40 << 2000.0001 << 1000.0 << "68.81";
    QTest::newRow("beta- Z 120 along 90-100") << e << 120 << 1006.0 << 1000.0 << "21.52";
    QTest::newRow("beta+ Z 120 along 90-100") << p << 120 << 1006.0 << 1000.0 << "276";
    QTest::newRow("momentum Z 120 along 90-100") << m << 120 << 1006.0 << 1000.0 << "22.18";
    // Zero and negative counts, down to -1e-300, all give a Kurie value of 0.
    QTest::newRow("no counts") << e << 9 << 0.5 << 0.0 << "0";
    QTest::newRow("negative counts") << p << 15 << 0.5 << -7.0 << "0";
    QTest::newRow("negative counts, momentum") << m << 15 << 100.0 << -1e-300 << "0";
}

void BetaSpectraTest::kurieValue()
{
    QFETCH(KurieSpectrum, spectrum);
    QFETCH(int, Z);
    QFETCH(double, E);
    QFETCH(double, N);
    QTEST(QString::asprintf("%.4g", physics::kurieValue(spectrum, Z, E, N)), "K");
}

// Each row places Z between two rows of FermiCoefficients. lowerRow is the index of the lower one,
// and weight is the share of the upper.
void BetaSpectraTest::kurieValueFromTheTable_data()
{
    QTest::addColumn<KurieSpectrum>("spectrum");
    QTest::addColumn<int>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<int>("lowerRow"); // in the table, 0-15
    QTest::addColumn<double>("weight"); // of the upper row
    // sqrt(F(upper row) / F(lower row)) at E from the printed Fermi table, in 40-digit decimal arithmetic
    QTest::addColumn<double>("rowRatio");
    // Z 9 between rows of Z 1 and Z 10: 1 + 8/9 × 9 = 9.
    QTest::newRow("beta- Z 9 between 1 and 10") << KurieSpectrum::ElectronEnergy << 9 << 0.5 << 0 << 8.0 / 9.0 << 2.83085525990916;
    // 30 + 0.75 × 20 = 45.
    QTest::newRow("beta- Z 45 between 30 and 50") << KurieSpectrum::ElectronEnergy << 45 << 700.0 << 3 << 0.75 << 1.4755641628497;
    QTest::newRow("beta+ Z 15 between 10 and 20") << KurieSpectrum::PositronEnergy << 15 << 2.5 << 9 << 0.5 << 0.132307916931479;
    QTest::newRow("beta+ Z 77, above 2000 keV") << KurieSpectrum::PositronEnergy << 77 << 2400.0 << 13 << 0.35 << 0.996959867623852;
    // A weight of 1 puts Z exactly on the upper row, Z 30.
    QTest::newRow("momentum Z 30: row 30 of 20-30") << KurieSpectrum::ElectronMomentum << 30 << 396.0 << 2 << 1.0 << 1.2023163653128;
    // A weight of 2 lies outside the pair: 90 + 2 × 10 = 110, so the same linear form holds beyond
    // the last two rows.
    QTest::newRow("momentum Z 110 along 90-100") << KurieSpectrum::ElectronMomentum << 110 << 5000.0 << 6 << 2.0 << 1.16518842534926;
}

// K is 10000 sqrt(N / (phase space x F)) with F linear in Z between two rows,
// so at one energy 1/K^2 is linear in Z between the rows' own Kurie values, the
// rows' Kurie values stand as the square roots of their F, and K grows as the
// root of N.
void BetaSpectraTest::kurieValueFromTheTable()
{
    QFETCH(KurieSpectrum, spectrum);
    QFETCH(int, Z);
    QFETCH(double, E);
    QFETCH(int, lowerRow);
    QFETCH(double, weight);
    QFETCH(double, rowRatio);
    // Any positive count serves, since it scales all three Kurie values alike.
    const double N = 321.0;
    // Reads a table row's Z from column 0 of FermiCoefficients.
    const auto zOf = [](int row) { return static_cast<int>(physics::FermiCoefficients[static_cast<std::size_t>(row)][0]); };
    const double k = physics::kurieValue(spectrum, Z, E, N);
    const double kLower = physics::kurieValue(spectrum, zOf(lowerRow), E, N);
    const double kUpper = physics::kurieValue(spectrum, zOf(lowerRow + 1), E, N);
    // Guards the row data themselves: the weight must put the two rows' Z exactly on the Z under
    // test.
    QCOMPARE(static_cast<double>(zOf(lowerRow)) + weight * (zOf(lowerRow + 1) - zOf(lowerRow)), static_cast<double>(Z));
    // K goes as 1 / sqrt(F), so 1/K^2 is proportional to F. Weighting the rows' 1/K^2 as F is
    // weighted must give 1/k^2 itself.
    const double inverseSquare = (1.0 - weight) / (kLower * kLower) + weight / (kUpper * kUpper);
    QVERIFY2(std::fabs(k * k * inverseSquare - 1.0) < 1e-11, qPrintable(QString::number(k, 'g', 17)));
    // The rows' Kurie values at one E must stand in the ratio sqrt(F upper / F lower) computed
    // from the printed table.
    QVERIFY2(std::fabs(kLower / kUpper / rowRatio - 1.0) < 1e-11, qPrintable(QString::number(kLower / kUpper, 'g', 17)));
    // Four times the counts must give exactly twice K, because K grows as the square root of N.
    QVERIFY(std::fabs(physics::kurieValue(spectrum, Z, E, 4.0 * N) / k - 2.0) < 1e-12);
}

// The typed Z loses its fraction, is raised to at least 1, and is held at INT_MAX. For example,
// 9.7 gives 9 and 0.9 gives 1.
void BetaSpectraTest::kurieZ_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<int>("Z");
    QTest::newRow("9") << 9.0 << 9;
    QTest::newRow("9.7 drops its fraction") << 9.7 << 9;
    QTest::newRow("0 is 1") << 0.0 << 1;
    QTest::newRow("0.9 is 1") << 0.9 << 1;
    QTest::newRow("-3 is 1") << -3.0 << 1;
    // 2147483647 is exactly representable as a double, so this row sits right at the top of the
    // range.
    QTest::newRow("2147483647") << 2147483647.0 << INT_MAX;
    QTest::newRow("2147483648 held to the int range") << 2147483648.0 << INT_MAX;
    QTest::newRow("1e300 held to the int range") << 1e300 << INT_MAX;
}

void BetaSpectraTest::kurieZ()
{
    QFETCH(double, typed);
    QTEST(physics::kurieZ(typed), "Z");
}

// A range is an error when End is not above Start, or when it spans more than 4096 channels
// counted inclusively. For example, 1 to 4096 is 4096 channels and passes, while 1 to 4097 fails.
void BetaSpectraTest::range_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("error");
    QTest::newRow("defaults 1-10") << 1 << 10 << false;
    QTest::newRow("two channels") << 1 << 2 << false;
    QTest::newRow("End equal to Start") << 1 << 1 << true;
    QTest::newRow("End below Start") << 10 << 1 << true;
    QTest::newRow("negative channels") << -5 << 5 << false;
    QTest::newRow("the cap") << 1 << 4096 << false; // at most 4096 channels in a range
    QTest::newRow("the cap from channel 0") << 0 << 4095 << false;
    QTest::newRow("one beyond the cap") << 1 << 4097 << true;
    // INT_MAX - INT_MIN does not fit in an int, so the channel count has to be formed in a wider
    // type before comparing with 4096.
    QTest::newRow("the whole int range, counted in 64 bits") << INT_MIN << INT_MAX << true;
    QTest::newRow("int range's top") << INT_MAX - 1 << INT_MAX << false;
    QTest::newRow("int range's bottom") << INT_MIN << INT_MIN + 1 << false;
}

void BetaSpectraTest::range()
{
    QFETCH(int, start);
    QFETCH(int, end);
    // QTEST compares the bool result with the "error" column.
    QTEST(physics::kurieRangeError(start, end), "error");
}

// A channel's centre is at A × (c - 0.5) + B. notPositive is true when that value at either end of
// the range is 0 or below. Momentum spectra then pass the calibrated value through PtoE.
void BetaSpectraTest::calibration_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<bool>("notPositive");
    QTest::addColumn<QString>("energies"); // "%.3g" of the first three channels: electron, momentum spectrum
    // Channel 1 with A 1 and B 0 gives 0.5 keV. As momentum, PtoE(0.5) = 21.5 keV.
    QTest::newRow("defaults") << 1 << 10 << 1.0 << 0.0 << false << "0.5 1.5 2.5 | 21.5 170 396";
    // 2 × 0.5 + 10 = 11 for channel 1, then 13 and 15. As momenta these are 11, 13 and 15 T mm
    // through PtoE.
    QTest::newRow("A 2, B 10") << 1 << 10 << 2.0 << 10.0 << false << "11 13 15 | 2.83e+03 3.42e+03 4.01e+03";
    // Channel 0 sits at -0.5, which is not positive. Its momentum energy matches channel 1's,
    // since PtoE treats -0.5 as 0.5.
    QTest::newRow("channel 0 at -0.5") << 0 << 10 << 1.0 << 0.0 << true << "-0.5 0.5 1.5 | 21.5 21.5 170";
    QTest::newRow("B -1") << 1 << 10 << 1.0 << -1.0 << true << "-0.5 0.5 1.5 | 21.5 21.5 170";
    QTest::newRow("falling calibration, both ends positive") << 1 << 10 << -1.0 << 20.0 << false
                                                             << "19.5 18.5 17.5 | 5.36e+03 5.06e+03 4.76e+03";
    // Falling calibration: the end channel 10 gives -9.5 + 9.5 = 0, not positive, although the
    // start gives 9.
    QTest::newRow("falling calibration, last end 0") << 1 << 10 << -1.0 << 9.5 << true
                                                     << "9 8 7 | 2.24e+03 1.94e+03 1.65e+03";
    // A 0 and B 0 put every channel at 0, both as energy and through PtoE.
    QTest::newRow("A 0, B 0") << 1 << 10 << 0.0 << 0.0 << true << "0 0 0 | 0 0 0";
}

// The calibration of a channel's centre, its test at both ends of the range,
// and the energy of the first three channels (for momenta through PtoE).
void BetaSpectraTest::calibration()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(double, A);
    QFETCH(double, B);
    QTEST(physics::calibrationNotPositive(start, end, A, B), "notPositive");
    QStringList texts;
    // Prints the electron energies first, then a "|" and the momentum energies, into one line.
    for (auto kind : {KurieSpectrum::ElectronEnergy, KurieSpectrum::ElectronMomentum}) {
        if (kind == KurieSpectrum::ElectronMomentum)
            texts << "|";
        // Takes the first three channels from start, whatever the range's end.
        for (int c = start; c < start + 3; ++c)
            texts << QString::asprintf("%.3g", physics::channelEnergyKeV(kind, c, A, B));
    }
    QTEST(texts.join(' '), "energies");
    // Both energy spectra calibrate alike.
    QCOMPARE(physics::channelEnergyKeV(KurieSpectrum::PositronEnergy, start, A, B),
             physics::channelEnergyKeV(KurieSpectrum::ElectronEnergy, start, A, B));
}

// counts holds one value per channel from start onward. When evaluate is false, each Kurie value
// is 0.
void BetaSpectraTest::reportRows_data()
{
    QTest::addColumn<KurieSpectrum>("spectrum");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<int>("Z");
    QTest::addColumn<int>("start");
    QTest::addColumn<std::vector<double>>("counts");
    QTest::addColumn<bool>("evaluate");
    QTest::addColumn<QString>("rows"); // "%4d\t%8.3g\t%8.3g\t%8.3g\n" per row
    // The expected texts of the default rows are kept in the kuriereports support header.
    QTest::newRow("beta- energy defaults") << KurieSpectrum::ElectronEnergy << 1.0 << 0.0 << 9 << 1 << channelNumbers
                                           << true << kuriereports::defaultRows20;
    QTest::newRow("beta+ energy defaults") << KurieSpectrum::PositronEnergy << 1.0 << 0.0 << 15 << 1 << channelNumbers
                                           << true << kuriereports::defaultRows21;
    QTest::newRow("beta- momentum defaults") << KurieSpectrum::ElectronMomentum << 1.0 << 0.0 << 15 << 1
                                             << channelNumbers << true << kuriereports::defaultRows22;
    QTest::newRow("Z 1") << KurieSpectrum::ElectronEnergy << 1.0 << 0.0 << 1 << 1 << std::vector<double>{1.0} << true
                         << "   1\t     0.5\t       1\t    75.1\n";
    // Energies 11, 13 and 15 from A 2 and B 10. Counts of 0 and -4 are printed as given but give
    // Kurie values of 0.
    QTest::newRow("A 2, B 10; counts 0 and below") << KurieSpectrum::ElectronEnergy << 2.0 << 10.0 << 9 << 1
                                                   << std::vector<double>{0.0, -4.0, 0.0} << true
                                                   << "   1\t      11\t       0\t       0\n"
                                                      "   2\t      13\t      -4\t       0\n"
                                                      "   3\t      15\t       0\t       0\n";
    // Start -1 with B -1 puts channel -1 at -1.5 - 1 = -2.5 and channel 0 at -1.5.
    QTest::newRow("not evaluated: Kurie values 0") << KurieSpectrum::ElectronEnergy << 1.0 << -1.0 << 9 << -1
                                                   << std::vector<double>{5.0, 6.0} << false
                                                   << "  -1\t    -2.5\t       5\t       0\n"
                                                      "   0\t    -1.5\t       6\t       0\n";
    // No counts give no rows, hence empty text.
    QTest::newRow("no channels") << KurieSpectrum::PositronEnergy << 1.0 << 0.0 << 15 << 1 << std::vector<double>{}
                                 << true << "";
}

void BetaSpectraTest::reportRows()
{
    QFETCH(KurieSpectrum, spectrum);
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(int, Z);
    QFETCH(int, start);
    QFETCH(std::vector<double>, counts);
    QFETCH(bool, evaluate);
    // Each count becomes one row, numbered from start.
    QTEST(rowsText(physics::fermiKurieRows(spectrum, A, B, Z, start, counts, evaluate)), "rows");
}

// Runs the tests under a QCoreApplication, without widgets. The .moc include that follows is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(BetaSpectraTest)
#include "tst_physics_betaspectra.moc"
