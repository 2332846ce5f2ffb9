// Page 5 ("CaptuRat"): capture ratios between atomic shells in electron-capture decay.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/betadecay.h"
#include "forms/pages/capturat5.h"

#include <optional>

namespace {
// A ratio whose threshold the capture energy does not exceed is infinite.
QString ratioText(const std::optional<double> &ratio)
{
    return ratio ? resultAsPrinted("%.3g", *ratio) : QStringLiteral("infinite");
}
} // namespace

void VCalculator::on_Edit5_Z_textChanged(const QString &)
{
    Calculate5();
}

void VCalculator::on_Edit5_E_textChanged(const QString &)
{
    Calculate5();
}

void VCalculator::Calculate5()
{
    const auto &f = page<Ui_CaptuRat5>();
    const auto r = physics::captureRatios(readNumber(f.Edit5_Z), readNumber(f.Edit5_E));
    f.Label5_c1->setText(ratioText(r.l1kAllowed));
    f.Label5_c2->setText(ratioText(r.l1kUnique));
    f.Label5_c3->setText(ratioText(r.l2l1));
    f.Label5_c4->setText(ratioText(r.l3l1Unique));
    f.Label5_c5->setText(ratioText(r.mnl));
}
