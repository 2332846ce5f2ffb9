// The half-life fit of decay counts over a constant background.
#include "calculators/physics/halflife.h"

#include <QString>
#include <QTest>

#include <cmath>
#include <vector>

using Points = std::vector<double>;

namespace {
const Points defaultChannels{10, 20, 30, 40, 50, 60, 80, 100};
const Points defaultCounts{6331, 4069, 2592, 1580, 1018, 622, 235, 109};

// Formats to four significant digits, so a result such as 14.7512 is compared as the string
// "14.75" and small rounding differences between fits do not matter.
QString g4(double v)
{
    return QString::asprintf("%.4g", v);
}

// The fit once more, in the centred form of the weighted straight line: the
// slope from the weighted covariance and its error 1 / sqrt(sum w (t - mean t)^2).
struct Reference {
    double halfLife;
    double error;
};
// The weight net^2 / gross is 1 over the Poisson variance gross / net^2 of ln(net). Callers pass
// only rows with at least two usable points at distinct times, since sw and sxx are divisors.
Reference centredFit(const Points &channels, const Points &counts, double width, double background, bool falling)
{
    double sw = 0, swt = 0, swy = 0;
    std::vector<double> t, y, w;
    for (std::size_t k = 0; k < channels.size(); ++k) {
        // Net counts of zero or less have no logarithm, so those points are skipped, as the fit
        // under test leaves them out.
        const double net = counts[k] - background;
        if (net <= 0)
            continue;
        t.push_back(width * channels[k]);
        y.push_back(std::log(net));
        w.push_back(net * net / counts[k]);
        sw += w.back();
        swt += w.back() * t.back();
        swy += w.back() * y.back();
    }
    // Weighted means of time and ln(net); subtracting them below makes the slope the weighted
    // covariance over the weighted variance of the times.
    const double tMean = swt / sw, yMean = swy / sw;
    double sxx = 0, sxy = 0;
    for (std::size_t k = 0; k < t.size(); ++k) {
        sxx += w[k] * (t[k] - tMean) * (t[k] - tMean);
        sxy += w[k] * (t[k] - tMean) * (y[k] - yMean);
    }
    const double slope = sxy / sxx;
    // A falling series has a negative slope, so falling negates it to a positive half-life; a
    // rising series with falling set comes out negative.
    const double halfLife = (falling ? -1 : 1) * std::log(2.0) / slope;
    // The slope error 1 / sqrt(sxx) propagates to T as |T| x error / |slope|, written here as |T /
    // slope| / sqrt(sxx).
    return {halfLife, std::fabs(halfLife / slope) / std::sqrt(sxx)};
}

// Counts of a pure exponential over a background: A 2^(-+t/T) + B at t = width x channel.
Points exponentialCounts(const Points &channels, double width, double halfLife, double amplitude, double background,
                         bool rising)
{
    Points counts;
    // The sign of the exponent chooses growth or decay; the amplitude is the net count at t = 0.
    for (double c : channels)
        counts.push_back(amplitude * std::exp2((rising ? 1 : -1) * width * c / halfLife) + background);
    return counts;
}
} // namespace

class HalfLifeTest : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void exactDecayGivesItsHalfLifeBack_data();
    void exactDecayGivesItsHalfLifeBack();
    void noSlopeWithoutTwoTimes_data();
    void noSlopeWithoutTwoTimes();
    void centredFitAgrees_data();
    void centredFitAgrees();
    void twoPointsByErrorPropagation();
};

void HalfLifeTest::workedExamples_data()
{
    QTest::addColumn<Points>("channels");
    QTest::addColumn<Points>("counts");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("background");
    QTest::addColumn<bool>("falling");
    QTest::addColumn<QString>("halfLife"); // "%.4g", empty: no half-life
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("warning");

    const Points &c = defaultChannels;
    const Points &n = defaultCounts;
    // With width 1 and background 22 all eight points are used, so no warning.
    QTest::newRow("default points") << c << n << 1.0 << 22.0 << true << "14.75" << "0.1531" << false;
    // Declaring the series rising only flips the sign of the half-life; the error keeps its
    // magnitude.
    QTest::newRow("increase gives the sign") << c << n << 1.0 << 22.0 << false << "-14.75" << "0.1531" << false;
    // Doubling the width doubles every time, so the half-life and its error double.
    QTest::newRow("width 2") << c << n << 2.0 << 22.0 << true << "29.49" << "0.3063" << false;
    // Widths of 0 and -3 both act as 1e-20: 14.75 x 1e-20 is 1.475e-19 and 0.1531 x 1e-20 is
    // 1.531e-21.
    QTest::newRow("width 0 raised to 1e-20") << c << n << 0.0 << 22.0 << true << "1.475e-19" << "1.531e-21" << false;
    QTest::newRow("width -3 raised to 1e-20") << c << n << -3.0 << 22.0 << true << "1.475e-19" << "1.531e-21" << false;
    QTest::newRow("background 0 raised to 1e-20") << c << n << 1.0 << 0.0 << true << "15.03" << "0.1509" << false;
    // The last gross count 109 is below the background 110, so its net is negative: it is left out
    // and pointLeftOut is set.
    QTest::newRow("background 110 drops the last point") << c << n << 1.0 << 110.0 << true << "14.11" << "0.1671" << true;
    // Every net count is -22, so every point is left out, nothing is determined and the warning is
    // set.
    QTest::newRow("all points zero") << Points(8, 0.0) << Points(8, 0.0) << 1.0 << 22.0 << true << "" << "" << true;
    QTest::newRow("two points") << Points{10, 20} << Points{6331, 4069} << 1.0 << 22.0 << true << "15.61" << "0.7098"
                                << false;
    // With no points nothing is left out, so there is no warning even though no half-life is
    // found.
    QTest::newRow("no points") << Points{} << Points{} << 1.0 << 22.0 << true << "" << "" << false;
    // Net counts 2 over a background of 2 weigh exactly 1: the slope is exactly 0.
    QTest::newRow("level counts: slope 0") << Points{1, 2} << Points{4, 4} << 1.0 << 2.0 << true << "" << "" << false;
}

void HalfLifeTest::workedExamples()
{
    QFETCH(Points, channels);
    QFETCH(Points, counts);
    QFETCH(double, width);
    QFETCH(double, background);
    QFETCH(bool, falling);
    QFETCH(QString, halfLife);
    QFETCH(QString, error);
    QFETCH(bool, warning);

    const auto fit = physics::fitHalfLife(channels, counts, width, background, falling);
    QCOMPARE(fit.pointLeftOut, warning);
    // An empty expected string marks a row with no half-life, and then the values are not
    // compared.
    QCOMPARE(fit.determined, !halfLife.isEmpty());
    if (fit.determined) {
        QCOMPARE(g4(fit.halfLife), halfLife);
        QCOMPARE(g4(fit.halfLifeError), error);
    }
}

void HalfLifeTest::exactDecayGivesItsHalfLifeBack_data()
{
    QTest::addColumn<Points>("channels");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("halfLife");
    QTest::addColumn<double>("background");
    QTest::addColumn<bool>("rising");
    QTest::addColumn<bool>("falling"); // the direction chosen on the page
    QTest::addColumn<double>("expected");

    const Points even{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Points uneven{3, 4.5, 11, 12, 30, 31.25};
    QTest::newRow("falling, decrease") << even << 5.0 << 14.2 << 22.0 << false << true << 14.2;
    QTest::newRow("falling, increase: negative") << even << 5.0 << 14.2 << 22.0 << false << false << -14.2;
    QTest::newRow("rising, increase") << even << 5.0 << 14.2 << 22.0 << true << false << 14.2;
    QTest::newRow("rising, decrease: negative") << even << 5.0 << 14.2 << 22.0 << true << true << -14.2;
    QTest::newRow("uneven channels, width 0.25") << uneven << 0.25 << 3.7 << 150.0 << false << true << 3.7;
    QTest::newRow("long-lived, heavy background") << even << 1.0 << 600.0 << 4000.0 << false << true << 600.0;
    QTest::newRow("short-lived in wide channels") << even << 2e-9 << 3e-9 << 1.0 << false << true << 3e-9;
}

void HalfLifeTest::exactDecayGivesItsHalfLifeBack()
{
    QFETCH(Points, channels);
    QFETCH(double, width);
    QFETCH(double, halfLife);
    QFETCH(double, background);
    QFETCH(bool, rising);
    QFETCH(bool, falling);
    QFETCH(double, expected);

    // Counts built exactly on the exponential with amplitude 5000, in the direction the rising
    // column gives.
    const Points counts = exponentialCounts(channels, width, halfLife, 5000, background, rising);
    const auto fit = physics::fitHalfLife(channels, counts, width, background, falling);
    QVERIFY(fit.determined);
    QVERIFY(!fit.pointLeftOut);
    // ln(counts - background) lies exactly on a line: every weighting gives it back.
    QVERIFY2(std::fabs(fit.halfLife / expected - 1) < 1e-10, qPrintable(QString::number(fit.halfLife, 'g', 17)));
    // The error comes from the Poisson weights alone, not from scatter about the line, so exact
    // data still give a positive error.
    QVERIFY(fit.halfLifeError > 0);
}

void HalfLifeTest::noSlopeWithoutTwoTimes_data()
{
    QTest::addColumn<Points>("channels");
    QTest::addColumn<Points>("counts");
    QTest::addColumn<bool>("warning");

    // Without the test of distinct times each of these rows fits a "half-life"
    // (1.386 for the first two) to the rounding noise of the sums.
    QTest::newRow("one point") << Points{12.34} << Points{4069} << false;
    // Only the first point has net counts above the background 22; the seven zero counts are left
    // out, which sets the warning.
    QTest::newRow("one point of eight usable") << Points{10, 0, 0, 0, 0, 0, 0, 0}
                                               << Points{6331, 0, 0, 0, 0, 0, 0, 0} << true;
    QTest::newRow("two points at one time") << Points{10, 10} << Points{1000, 2592} << false;
    QTest::newRow("three at one time") << Points{0.3, 0.3, 0.3} << Points{7001, 513, 96} << false;
    // Counts 5 and 22 at channels 20 and 30 have net counts of zero or less and are left out; the
    // two remaining points share the time 7.1.
    QTest::newRow("one time among left-out ones") << Points{7.1, 20, 7.1, 30} << Points{6331, 5, 4069, 22} << true;
}

// A line needs two distinct times. Points at one time leave the determinant and
// the slope as rounding noise instead of 0, and a half-life made of that noise
// is no result.
void HalfLifeTest::noSlopeWithoutTwoTimes()
{
    QFETCH(Points, channels);
    QFETCH(Points, counts);
    QFETCH(bool, warning);
    // Each width is tried, so the result holds across time scales down to 3e-7.
    for (double width : {1.0, 0.1, 3e-7}) {
        const auto fit = physics::fitHalfLife(channels, counts, width, 22, true);
        QVERIFY(!fit.determined);
        QCOMPARE(fit.pointLeftOut, warning);
    }
}

void HalfLifeTest::centredFitAgrees_data()
{
    QTest::addColumn<Points>("channels");
    QTest::addColumn<Points>("counts");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("background");
    QTest::addColumn<bool>("falling");

    QTest::newRow("default points") << defaultChannels << defaultCounts << 1.0 << 22.0 << true;
    QTest::newRow("default points, background 110") << defaultChannels << defaultCounts << 1.0 << 110.0 << true;
    QTest::newRow("scattered rising counts") << Points{1, 2, 3, 5, 8, 13} << Points{120, 180, 260, 590, 1500, 7100}
                                             << 0.5 << 40.0 << false;
    // The times are out of order; the sums do not depend on order, so the two fits must still
    // agree.
    QTest::newRow("unsorted times") << Points{40, 10, 30, 20} << Points{1600, 6300, 2600, 4100} << 1.0 << 22.0 << true;
    QTest::newRow("two points") << Points{10, 20} << Points{6331, 4069} << 1.0 << 22.0 << true;
}

void HalfLifeTest::centredFitAgrees()
{
    QFETCH(Points, channels);
    QFETCH(Points, counts);
    QFETCH(double, width);
    QFETCH(double, background);
    QFETCH(bool, falling);

    const auto fit = physics::fitHalfLife(channels, counts, width, background, falling);
    const Reference ref = centredFit(channels, counts, width, background, falling);
    QVERIFY(fit.determined);
    // Both fits must agree to 1e-9 relative, in the half-life and in its error.
    QVERIFY(std::fabs(fit.halfLife / ref.halfLife - 1) < 1e-9);
    QVERIFY(std::fabs(fit.halfLifeError / ref.error - 1) < 1e-9);
}

// Two points: the slope (y2 - y1) / (t2 - t1) with the Poisson variance
// gross / net^2 of each ln(net), propagated to T = ln 2 / |slope|.
void HalfLifeTest::twoPointsByErrorPropagation()
{
    // Net counts 6309 and 4047 over the background of 22, ten channels apart at width 1.
    const double b = 22, n1 = 6331 - b, n2 = 4069 - b, dt = 10;
    const double slope = (std::log(n2) - std::log(n1)) / dt;
    // Each ln(net) has variance gross / net^2; the two add, and the difference is divided by dt.
    const double slopeError = std::sqrt((n1 + b) / (n1 * n1) + (n2 + b) / (n2 * n2)) / dt;
    const double halfLife = -std::log(2.0) / slope;
    const auto fit = physics::fitHalfLife({10, 20}, {6331, 4069}, 1, b, true);
    QVERIFY(std::fabs(fit.halfLife / halfLife - 1) < 1e-12);
    // The error of T = ln 2 / |slope| is T times the relative error of the slope.
    QVERIFY(std::fabs(fit.halfLifeError / (halfLife * slopeError / std::fabs(slope)) - 1) < 1e-12);
    // The propagated value rounds to 15.61, the same as the two-point row of the worked examples.
    QCOMPARE(g4(halfLife), QStringLiteral("15.61"));
}

QTEST_GUILESS_MAIN(HalfLifeTest)
#include "tst_physics_halflife.moc"
