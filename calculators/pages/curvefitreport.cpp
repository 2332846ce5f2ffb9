/*
 * Builds the plain-text curve-fit report from a fit that is already computed. The report holds the
 * form of the fitted function for the chosen scale, each coefficient, a row for every input point
 * with its calculated Y and percentage difference, the RMS deviation, and the fitted Y at one test
 * X. The code only formats values; it reads the fit's lists by index alongside x and y.
 */
#include "calculators/pages/curvefitreport.h"

QString curveFitReport(physics::FitScale scale, int order, const std::vector<double> &x, const std::vector<double> &y,
                       double xTest, const physics::PolynomialFit &fit)
{
    static const char *const functionLines[] = {
        " 1. Y = C(1) + C(2)*X + C(3)*X^2 + ... \n\n",
        " 2. Y = C(1) + C(2)* log(X) + C(3)* log(X)^2 + ...\n\n",
        " 3. Y = exp(C(1) + C(2)*log(X) + C(3)*log (X)^2 + ...)\n\n",
        " 4. Y = exp(C(1) + C(2)*X + C(3)*X^2 + ...)\n\n",
    };
    const QString stars = QStringLiteral("******************************************\n");
    QString report = QString::asprintf("The fitted function is, with polynomial order = %d\n\n", order);
    // The table is indexed by the scale's underlying value minus one, so its four lines go with
    // values 1 to 4.
    report += QLatin1String(functionLines[static_cast<int>(scale) - 1]);
    report += stars;
    for (std::size_t i = 0; i < fit.coefficients.size(); ++i)
        report += QString::asprintf(" C(  %d  ) = %.6g\n\n", static_cast<int>(i + 1), fit.coefficients[i]);
    report += stars;
    report += QStringLiteral(" ") + QStringLiteral("  N       Input X      Input Y      Calc. Y    Difference %\n\n");
    // The loop runs over x's size and reads y, calculated and differencePercent at the same index,
    // so each of those lists needs at least x.size() entries.
    for (std::size_t k = 0; k < x.size(); ++k)
        report += QString::asprintf("%3d    %9.4g    %9.4g     %9.4g    %9.4g\n\n", static_cast<int>(k + 1), x[k], y[k],
                                    fit.calculated[k], fit.differencePercent[k]);
    report += QStringLiteral(" ") + QString::asprintf("   RMS deviation = %.4g \n\n", fit.rmsPercent);
    report += QStringLiteral(" ") + stars;
    // The Y at xTest is evaluated again from the coefficients through fittedValue; no calculated
    // entry is looked up.
    report += QString::asprintf("Xtest = %.4g  =>  Y = %-9.4g", xTest,
                                physics::fittedValue(scale, fit.coefficients, xTest));
    return report;
}
