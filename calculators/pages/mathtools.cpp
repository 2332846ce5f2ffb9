// Pages of mathematics and data tools: the curve fit.
#include "app/vcalculator.h"
#include "calculators/pages/curvefitreport.h"
#include "calculators/pages/datawindow.h"
#include "calculators/pages/fields.h"
#include "calculators/windows/curvefitresult.h"
#include "forms/ui_vcalculator.h"

#include <algorithm>
#include <array>

namespace {
// Page 12 keeps at most this many points: the caption asks for 20, and a fit
// of this many coefficients still takes milliseconds.
constexpr int MaxPoints12 = 200;
} // namespace

// Page 12: the points, their data window, and the fit.

void VCalculator::Init12()
{
    // A nonzero size means the points already exist, so the sample points are loaded only when the
    // size starts at 0.
    const int before = size12;
    // The handler reads the count field itself and ignores the text passed to it.
    on_Edit12_N_textChanged(QString());
    if (before != 0)
        return;
    // Setting the text fires the count handler, which resizes both lists to five zeros. The
    // samples must therefore be assigned after this line, or they would be wiped.
    ui->Edit12_N->setText(QStringLiteral("5"));
    x12 = {10, 20, 30, 40, 50};
    y12 = {2, 5, 10, 17, 27};
    Redraw12();
}

void VCalculator::on_Edit12_N_textChanged(const QString &)
{
    // The count is clamped to 1 to MaxPoints12: 0 becomes 1, and 500 becomes 200.
    const int n = std::clamp(readInteger(ui->Edit12_N), 1, MaxPoints12);
    // Keeping the same count keeps the points. Any other count resets every point to (0, 0) and
    // scrolls back to the first row.
    if (n == size12)
        return;
    firstRow12 = 1;
    x12.assign(static_cast<std::size_t>(n), 0.0);
    y12.assign(static_cast<std::size_t>(n), 0.0);
    size12 = n;
    Redraw12();
    // A new count clears both warnings until the next calculation.
    ui->Label12_err->hide();
    ui->Label12_err2->hide();
}

void VCalculator::Redraw12()
{
    // The guard is built from rowInputEnabled, the flag that storeRow12 checks before it stores
    // anything.
    const datawindow::Rewrite rewrite(rowInputEnabled);
    const std::array<QLabel *, 3> numbers{ui->Static12_1, ui->Static12_2, ui->Static12_3};
    const std::array<QLineEdit *, 3> xs{ui->Edit12_x1, ui->Edit12_x2, ui->Edit12_x3};
    const std::array<QLineEdit *, 3> ys{ui->Edit12_y1, ui->Edit12_y2, ui->Edit12_y3};
    for (int r = 0; r < datawindow::VisibleRows; ++r) {
        // For example, with firstRow12 = 4 and 5 points, the rows show points 4, 5 and a blank.
        const int p = firstRow12 + r; // point number, from 1
        const bool shown = p >= 1 && p <= size12;
        const auto i = static_cast<std::size_t>(p - 1);
        numbers[r]->setText(shown ? QString::asprintf("%d", p) : QStringLiteral(" "));
        // Values are shown with %.3g, so 12345 appears as 1.23e+04.
        xs[r]->setText(shown ? QString::asprintf("%.3g", x12[i]) : QStringLiteral(" "));
        ys[r]->setText(shown ? QString::asprintf("%.3g", y12[i]) : QStringLiteral(" "));
    }
}

void VCalculator::on_BitBtn12_down_clicked()
{
    // The limit lets the last point sit on the bottom row: with 5 points the top row goes no
    // further than point 3. The page redraws only when a scroll actually happened.
    if (datawindow::scrollDown(firstRow12, size12 - 2))
        Redraw12();
}

void VCalculator::on_BitBtn12_up_clicked()
{
    if (datawindow::scrollUp(firstRow12, 1))
        Redraw12();
}

// Stores the edited field of a row into the point it shows. Only that field:
// the other shows its value rounded to three digits and is left alone.
void VCalculator::storeRow12(int row, bool x)
{
    if (!rowInputEnabled)
        return;
    // Gives the 0-based point index; for example, firstRow12 = 3 and row 2 give index 4, which is
    // point 5.
    const int i = firstRow12 + row - 1;
    // Blank rows past the end store nothing.
    if (i < 0 || i >= size12)
        return;
    const std::array<QLineEdit *, 3> xs{ui->Edit12_x1, ui->Edit12_x2, ui->Edit12_x3};
    const std::array<QLineEdit *, 3> ys{ui->Edit12_y1, ui->Edit12_y2, ui->Edit12_y3};
    if (x)
        x12[static_cast<std::size_t>(i)] = readNumber(xs[row]);
    else
        y12[static_cast<std::size_t>(i)] = readNumber(ys[row]);
}

void VCalculator::on_Edit12_x1_textChanged(const QString &) { storeRow12(0, true); }
void VCalculator::on_Edit12_y1_textChanged(const QString &) { storeRow12(0, false); }
void VCalculator::on_Edit12_x2_textChanged(const QString &) { storeRow12(1, true); }
void VCalculator::on_Edit12_y2_textChanged(const QString &) { storeRow12(1, false); }
void VCalculator::on_Edit12_x3_textChanged(const QString &) { storeRow12(2, true); }
void VCalculator::on_Edit12_y3_textChanged(const QString &) { storeRow12(2, false); }

int VCalculator::getRBindex12()
{
    // The first button is never read. The index stays 0 unless button 2, 3 or 4 is checked, and
    // the last checked one wins.
    int index = 0;
    if (ui->RB12_2->isChecked())
        index = 1;
    if (ui->RB12_3->isChecked())
        index = 2;
    if (ui->RB12_4->isChecked())
        index = 3;
    return index;
}

void VCalculator::on_Button12_Calculate_clicked()
{
    // The indices 0 to 3 map to FitScale 1 to 4. The report picks its function line by scale - 1.
    const auto scale = static_cast<physics::FitScale>(getRBindex12() + 1);
    const double xTest = readNumber(ui->Edit12_test);
    // For example, a typed 300 gives 200.
    const int count = std::min(readInteger(ui->Edit12_N), MaxPoints12); // the count the list was sized by
    const int order = readInteger(ui->Edit12_Order);
    // No coefficient to fit below order 0: the order warning, as for too high an order.
    const bool badOrder = order >= count || order < 0;
    // The order must be below the number of points: with 5 points, orders 0 to 4 pass and 5 shows
    // the warning. The warning clears whenever the order passes.
    ui->Label12_err2->setVisible(badOrder);
    if (badOrder)
        return;
    // Cleared before the check, so this warning only ever describes the current data.
    ui->Label12_err->hide();
    // The log forms of the fit need positive arguments; this check is made for the chosen scale
    // before any fit is tried.
    if (!physics::fitArgumentsPositive(scale, x12, y12)) {
        ui->Label12_err->show();
        return;
    }
    const auto fit = physics::fitPolynomial(scale, order, x12, y12);
    // The dialog is modal: exec blocks until the user closes it.
    CurveFitResult dialog;
    dialog.setResultText(curveFitReport(scale, order, x12, y12, xTest, fit));
    dialog.exec();
}

QString curveFitReport(physics::FitScale scale, int order, const std::vector<double> &x, const std::vector<double> &y,
                       double xTest, const physics::PolynomialFit &fit)
{
    // The lines are indexed by scale - 1, in the same order as the four scale buttons.
    static const char *const functionLines[] = {
        " 1. Y = C(1) + C(2)*X + C(3)*X^2 + ... \n\n",
        " 2. Y = C(1) + C(2)* log(X) + C(3)* log(X)^2 + ...\n\n",
        " 3. Y = exp(C(1) + C(2)*log(X) + C(3)*log (X)^2 + ...)\n\n",
        " 4. Y = exp(C(1) + C(2)*X + C(3)*X^2 + ...)\n\n",
    };
    const QString stars = QStringLiteral("******************************************\n");
    QString report = QString::asprintf("The fitted function is, with polynomial order = %d\n\n", order);
    report += QLatin1String(functionLines[static_cast<int>(scale) - 1]);
    report += stars;
    // Coefficients are numbered from 1, and C(1) is the constant term of the function line above.
    for (std::size_t i = 0; i < fit.coefficients.size(); ++i)
        report += QString::asprintf(" C(  %d  ) = %.6g\n\n", static_cast<int>(i + 1), fit.coefficients[i]);
    report += stars;
    report += QStringLiteral(" ") + QStringLiteral("  N       Input X      Input Y      Calc. Y    Difference %\n\n");
    // One line per input point. fit.calculated and fit.differencePercent are read at the same
    // index k, so both must be at least as long as x.
    for (std::size_t k = 0; k < x.size(); ++k)
        report += QString::asprintf("%3d    %9.4g    %9.4g     %9.4g    %9.4g\n\n", static_cast<int>(k + 1), x[k], y[k],
                                    fit.calculated[k], fit.differencePercent[k]);
    report += QStringLiteral(" ") + QString::asprintf("   RMS deviation = %.4g \n\n", fit.rmsPercent);
    report += QStringLiteral(" ") + stars;
    // The test value is evaluated with the same scale and coefficients as the fit; %-9.4g
    // left-justifies the result.
    report += QString::asprintf("Xtest = %.4g  =>  Y = %-9.4g", xTest,
                                physics::fittedValue(scale, fit.coefficients, xTest));
    return report;
}
