// The least-squares polynomial fit in its four scales, without widgets.
#include "calculators/physics/curvefit.h"

#include <QString>
#include <QStringList>
#include <QTest>

using physics::FitScale;

namespace {
const std::vector<double> defaultX{10, 20, 30, 40, 50};
const std::vector<double> defaultY{2, 5, 10, 17, 27};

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
    void positiveArguments();
};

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

    QTest::newRow("scale 1") << 1 << 2 << defaultX << defaultY << "1.6 -0.0657143 0.0114286" << "2.439" << "7.1"
                             << "-4.286 2.857 0.8571 -1.513 0.4233";
    QTest::newRow("scale 2") << 2 << 2 << defaultX << defaultY << "92.6375 -70.9379 13.7725" << "14.35" << "6.996" << "";
    QTest::newRow("scale 3") << 3 << 2 << defaultX << defaultY << "-0.217871 -0.324202 0.312443" << "0.5071" << "7.213" << "";
    QTest::newRow("scale 4") << 4 << 2 << defaultX << defaultY << "-0.316829 0.110142 -0.000764181" << "2.207" << "7.093" << "";
    QTest::newRow("order 0 is the mean") << 1 << 0 << defaultX << defaultY << "12.2" << "" << "12.2" << "";
    QTest::newRow("order 4 through every point") << 1 << 4 << defaultX << defaultY << "" << "" << "7.273" << "";
    QTest::newRow("all points zero") << 1 << 2 << std::vector<double>(6, 0.0) << std::vector<double>(6, 0.0) << "0 0 0"
                                     << "0" << "0" << "0 0 0 0 0 0";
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
    QCOMPARE(QString::asprintf("%.4g", physics::fittedValue(s, fit.coefficients, 25.0)), atTest);
    if (order == 4) {
        // An exact fit: the deviations are at rounding level.
        QVERIFY(fit.rmsPercent < 1e-6);
    }
}

void CurveFitTest::positiveArguments()
{
    const std::vector<double> x{1, 2, 0};
    const std::vector<double> y{1, -2, 3};
    QVERIFY(physics::fitArgumentsPositive(FitScale::Linear, x, y));
    QVERIFY(!physics::fitArgumentsPositive(FitScale::LogX, x, y));
    QVERIFY(!physics::fitArgumentsPositive(FitScale::LogY, x, y));
    QVERIFY(physics::fitArgumentsPositive(FitScale::LogLog, {1, 2}, {1, 2}));
    QVERIFY(!physics::fitArgumentsPositive(FitScale::LogLog, {1, 2}, {1, 0}));
}

QTEST_GUILESS_MAIN(CurveFitTest)
#include "tst_physics_curvefit.moc"
