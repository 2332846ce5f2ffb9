// Page 51 ("ScreenCor"): screening correction of the Fermi function in negatron decay.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/screening.h"
#include "forms/pages/screeneg51.h"

// Either edit recomputes the factor from both Z and E.
void VCalculator::on_Edit51_Z_textChanged(const QString &) { Calculate51(); }
void VCalculator::on_Edit51_E_textChanged(const QString &) { Calculate51(); }

void VCalculator::Calculate51()
{
    const auto &f = page<Ui_Screeneg51>();
    const double factor = physics::negatronScreeningCorrection(readNumber(f.Edit51_Z), readNumber(f.Edit51_E));
    // %.5g keeps five significant digits, so a factor of 1.0234567 shows as 1.0235. A non-finite
    // value shows as printf writes it.
    f.Label51_C->setText(resultAsPrinted("%.5g", factor));
}
