// Page 44 ("OmegaIPF"): electronic factor of internal pair formation in E0 transitions.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/monopole.h"
#include "forms/pages/omegaipf44.h"

void VCalculator::on_Edit44_Z_textChanged(const QString &)
{
    Calculate44();
}

void VCalculator::on_Edit44_A_textChanged(const QString &)
{
    Calculate44();
}

void VCalculator::on_Edit44_E0_textChanged(const QString &)
{
    Calculate44();
}

// A run that meets a warning stops there: the result and the warnings it has
// not reached keep what they showed.
void VCalculator::Calculate44()
{
    const auto &f = page<Ui_OmegaIPF44>();
    const auto r = physics::pairFormation(readNumber(f.Edit44_Z), readNumber(f.Edit44_A), readNumber(f.Edit44_E0));
    f.Label44_warn2->setVisible(r.zOutsideRange);
    if (r.zOutsideRange)
        return;
    f.Label44_warn->setVisible(r.belowThreshold);
    if (r.belowThreshold)
        return;
    f.Label44_Omega->setText(resultAsPrinted("%.4g", r.omegaPiPerS));
}
