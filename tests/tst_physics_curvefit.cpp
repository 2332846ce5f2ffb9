// The least-squares polynomial fit in its four scales, without widgets.
#include "calculators/physics/curvefit.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>

using physics::FitScale;

namespace {
// Five points shared by the four scale rows and the order-0 and order-4 rows.
const std::vector<double> defaultX{10, 20, 30, 40, 50};
const std::vector<double> defaultY{2, 5, 10, 17, 27};

// Formats each value and joins the results with single spaces to match the expected strings; an
// empty vector yields an empty string.
QString g(const char *format, const std::vector<double> &values)
{
    QStringList texts;
    for (double v : values)
        texts << QString::asprintf(format, v);
    return texts.join(' ');
}
} // namespace

class CurveFitTest : public QObject
{
    Q_OBJECT

private slots:
    void fit_data();
    void fit();
    void positiveArguments_data();
    void positiveArguments();
};

// An empty expected string skips that comparison. The coefficient and point counts are checked in
// every row.
void CurveFitTest::fit_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("order");
    QTest::addColumn<std::vector<double>>("x");
    QTest::addColumn<std::vector<double>>("y");
    QTest::addColumn<QString>("coefficients"); // "%.6g"
    QTest::addColumn<QString>("rms");          // "%.4g"
    QTest::addColumn<QString>("atTest");       // Y at X = 25, "%.4g"
    QTest::addColumn<QString>("differences");  // "%.4g", empty: not compared

    // In the linear scale the differences are also compared, one per point.
    QTest::newRow("scale 1") << 1 << 2 << defaultX << defaultY << "1.6 -0.0657143 0.0114286" << "2.439" << "7.1"
                             << "-4.286 2.857 0.8571 -1.513 0.4233";
    QTest::newRow("scale 2") << 2 << 2 << defaultX << defaultY << "92.6375 -70.9379 13.7725" << "14.35" << "6.996" << "";
    QTest::newRow("scale 3") << 3 << 2 << defaultX << defaultY << "-0.217871 -0.324202 0.312443" << "0.5071" << "7.213" << "";
    QTest::newRow("scale 4") << 4 << 2 << defaultX << defaultY << "-0.316829 0.110142 -0.000764181" << "2.207" << "7.093" << "";
    // The mean is (2 + 5 + 10 + 17 + 27) / 5 = 12.2, and the constant polynomial gives the same
    // value at X = 25.
    QTest::newRow("order 0 is the mean") << 1 << 0 << defaultX << defaultY << "12.2" << "" << "12.2" << "";
    // Five points determine a degree-4 polynomial, so the fit passes through them; its
    // coefficients go unchecked, and the RMS is checked against 1e-6 below.
    QTest::newRow("order 4 through every point") << 1 << 4 << defaultX << defaultY << "" << "" << "7.273" << "";
    // Even with every Y zero, the RMS and the differences are expected to print as 0 rather than
    // nan.
    QTest::newRow("all points zero") << 1 << 2 << std::vector<double>(6, 0.0) << std::vector<double>(6, 0.0) << "0 0 0"
                                     << "0" << "0" << "0 0 0 0 0 0";
    // With all X equal, the slope is dropped and the constant is the mean, 2. The differences fit
    // 100 (Y - calculated) / Y: (1 - 2) / 1 = -100 and (3 - 2) / 3 = 33.33.
    QTest::newRow("zero pivot drops its coefficient") << 1 << 1 << std::vector<double>{1, 1, 1}
                                                      << std::vector<double>{1, 2, 3} << "2 0" << "" << "2"
                                                      << "-100 0 33.33";
}

void CurveFitTest::fit()
{
    QFETCH(int, scale);
    QFETCH(int, order);
    QFETCH(std::vector<double>, x);
    QFETCH(std::vector<double>, y);
    QFETCH(QString, coefficients);
    QFETCH(QString, rms);
    QFETCH(QString, atTest);
    QFETCH(QString, differences);

    // The rows use scales 1 to 4, cast straight to FitScale.
    const auto s = static_cast<FitScale>(scale);
    const auto fit = physics::fitPolynomial(s, order, x, y);
    QCOMPARE(fit.coefficients.size(), std::size_t(order + 1));
    QCOMPARE(fit.calculated.size(), x.size());
    if (!coefficients.isEmpty())
        QCOMPARE(g("%.6g", fit.coefficients), coefficients);
    if (!rms.isEmpty())
        QCOMPARE(QString::asprintf("%.4g", fit.rmsPercent), rms);
    if (!differences.isEmpty())
        QCOMPARE(g("%.4g", fit.differencePercent), differences);
    // The fitted value at X = 25 is compared in every row, evaluated in the same scale as the fit.
    QCOMPARE(QString::asprintf("%.4g", physics::fittedValue(s, fit.coefficients, 25.0)), atTest);
    if (order == 4) {
        // An exact fit: the deviations are at rounding level.
        QVERIFY(fit.rmsPercent < 1e-6);
    }
}

void CurveFitTest::positiveArguments_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<std::vector<double>>("x");
    QTest::addColumn<std::vector<double>>("y");
    QTest::addColumn<bool>("positive");
    using V = std::vector<double>;
    const V good{1, 2, 3};
    const V zeroLast{1, 2, 0};
    const V negativeMiddle{1, -2, 3};
    // Each log scale checks exactly its own column: a bad X alone, a bad Y alone.
    QTest::newRow("linear: both bad, nothing checked") << 1 << zeroLast << negativeMiddle << true;
    QTest::newRow("log X: both good") << 2 << good << good << true;
    QTest::newRow("log X: X 0") << 2 << zeroLast << good << false;
    QTest::newRow("log X: Y negative is allowed") << 2 << good << negativeMiddle << true;
    QTest::newRow("log-log: both good") << 3 << good << good << true;
    QTest::newRow("log-log: X 0 alone") << 3 << zeroLast << good << false;
    QTest::newRow("log-log: Y negative alone") << 3 << good << negativeMiddle << false;
    QTest::newRow("log-log: Y 0 alone") << 3 << V{1, 2} << V{1, 0} << false;
    QTest::newRow("log Y: both good") << 4 << good << good << true;
    QTest::newRow("log Y: X 0 is allowed") << 4 << zeroLast << good << true;
    QTest::newRow("log Y: Y negative") << 4 << good << negativeMiddle << false;
    // A Y of -1 is accepted because log X checks only the X column, and 1e-300 still counts as
    // positive.
    QTest::newRow("log X: a tiny positive X") << 2 << V{1e-300} << V{-1} << true;
    // A NaN fails the positivity check, since any comparison with NaN is false.
    QTest::newRow("log Y: NaN Y is not positive") << 4 << V{1} << V{std::nan("")} << false;
}

void CurveFitTest::positiveArguments()
{
    QFETCH(int, scale);
    QFETCH(std::vector<double>, x);
    QFETCH(std::vector<double>, y);
    QTEST(physics::fitArgumentsPositive(static_cast<FitScale>(scale), x, y), "positive");
}

// Runs the slots under a QCoreApplication; the moc include follows because the Q_OBJECT class
// lives in this .cpp.
QTEST_GUILESS_MAIN(CurveFitTest)
#include "tst_physics_curvefit.moc"
