// Page 12 ("CurveFit"): the points, their data window, and the least-squares fit.
#include "app/vcalculator.h"
#include "calculators/pages/curvefitreport.h"
#include "calculators/pages/datarows.h"
#include "calculators/pages/fields.h"
#include "calculators/windows/curvefitresult.h"
#include "forms/pages/curvefit12.h"

#include <algorithm>
#include <array>

namespace {
// Page 12 keeps at most this many points: the caption asks for 20, and a fit
// of this many coefficients still takes milliseconds.
constexpr int MaxPoints12 = 200;

datawindow::Rows rows12(const Ui_CurveFit12 &f)
{
    return {{f.Static12_1, f.Static12_2, f.Static12_3},
            {f.Edit12_x1, f.Edit12_x2, f.Edit12_x3},
            {f.Edit12_y1, f.Edit12_y2, f.Edit12_y3}};
}

// The points are shown to three significant digits.
datawindow::Window window12(VCalculator &w)
{
    return {rows12(w.page<Ui_CurveFit12>()), w.x12, w.y12, w.firstRow12, w.size12, "%.3g", w.rowInputEnabled};
}
} // namespace

// A new count keeps the points typed so far; points never typed start at 0.
void VCalculator::on_Edit12_N_textChanged(const QString &)
{
    const auto &f = page<Ui_CurveFit12>();
    const int n = std::clamp(readInteger(f.Edit12_N), 1, MaxPoints12);
    if (!datawindow::changeCount(window12(*this), n))
        return;
    f.Label12_err->hide();
    f.Label12_err2->hide();
}

void VCalculator::on_BitBtn12_down_clicked() { datawindow::scrollDown(window12(*this)); }
void VCalculator::on_BitBtn12_up_clicked() { datawindow::scrollUp(window12(*this)); }
void VCalculator::on_Edit12_x1_textChanged(const QString &) { storeRow12(0, true); }
void VCalculator::on_Edit12_y1_textChanged(const QString &) { storeRow12(0, false); }
void VCalculator::on_Edit12_x2_textChanged(const QString &) { storeRow12(1, true); }
void VCalculator::on_Edit12_y2_textChanged(const QString &) { storeRow12(1, false); }
void VCalculator::on_Edit12_x3_textChanged(const QString &) { storeRow12(2, true); }
void VCalculator::on_Edit12_y3_textChanged(const QString &) { storeRow12(2, false); }

void VCalculator::on_Button12_Calculate_clicked()
{
    const auto &f = page<Ui_CurveFit12>();
    const auto scale = static_cast<physics::FitScale>(getRBindex12() + 1);
    const double xTest = readNumber(f.Edit12_test);
    const int count = std::min(readInteger(f.Edit12_N), MaxPoints12); // the count the list was sized by
    const int order = readInteger(f.Edit12_Order);
    // No coefficient to fit below order 0: the order warning, as for too high an order.
    const bool badOrder = order >= count || order < 0;
    f.Label12_err2->setVisible(badOrder);
    if (badOrder)
        return;
    f.Label12_err->hide();
    // The points in use: the lists may hold more, hidden by a lower count.
    const std::vector<double> x(x12.begin(), x12.begin() + size12);
    const std::vector<double> y(y12.begin(), y12.begin() + size12);
    if (!physics::fitArgumentsPositive(scale, x, y)) {
        f.Label12_err->show();
        return;
    }
    const auto fit = physics::fitPolynomial(scale, order, x, y);
    CurveFitResult dialog;
    dialog.setResultText(curveFitReport(scale, order, x, y, xTest, fit));
    dialog.exec();
}

void VCalculator::Init12()
{
    const int before = size12;
    on_Edit12_N_textChanged(QString());
    if (before != 0)
        return;
    page<Ui_CurveFit12>().Edit12_N->setText(QStringLiteral("5"));
    x12 = {10, 20, 30, 40, 50};
    y12 = {2, 5, 10, 17, 27};
    Redraw12();
}

void VCalculator::Redraw12() { datawindow::redraw(window12(*this)); }

int VCalculator::getRBindex12()
{
    const auto &f = page<Ui_CurveFit12>();
    int index = 0;
    if (f.RB12_2->isChecked())
        index = 1;
    if (f.RB12_3->isChecked())
        index = 2;
    if (f.RB12_4->isChecked())
        index = 3;
    return index;
}

// Stores the edited field of a row into the point it shows. Only that field:
// the other shows its value rounded to three digits and is left alone.
void VCalculator::storeRow12(int row, bool x)
{
    datawindow::storeField(window12(*this), row, x);
}
