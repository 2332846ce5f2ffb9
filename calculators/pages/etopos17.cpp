// Page 17 ("EtoPos"): electron capture against positron emission.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/betadecay.h"
#include "forms/pages/etopos17.h"

void VCalculator::on_Edit17_Z_textChanged(const QString &)
{
    Calculate17();
}

void VCalculator::on_Edit17_E_textChanged(const QString &)
{
    Calculate17();
}

// Recomputes the K-capture and total electron-capture to positron ratios from Z and energy, each
// shown with three significant digits.
void VCalculator::Calculate17()
{
    const auto &f = page<Ui_EtoPos17>();
    const auto r = physics::captureToPositronRatios(readNumber(f.Edit17_Z), readNumber(f.Edit17_E));
    f.Static17_K->setText(resultAsPrinted("%.3g", r.kCaptureToPositron));
    f.Static17_EC->setText(resultAsPrinted("%.3g", r.captureToPositron));
}
