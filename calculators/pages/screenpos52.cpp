// Page 52 ("ScreenPos"): screening correction of the Fermi function in positron decay.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/screening.h"
#include "forms/pages/screenpos52.h"

// Either edit recomputes the factor from both Z and E.
void VCalculator::on_Edit52_Z_textChanged(const QString &) { Calculate52(); }
void VCalculator::on_Edit52_E_textChanged(const QString &) { Calculate52(); }

void VCalculator::Calculate52()
{
    const auto &f = page<Ui_ScreenPos52>();
    const double factor = physics::positronScreeningCorrection(readNumber(f.Edit52_Z), readNumber(f.Edit52_E));
    // %.5g keeps five significant digits, so 0.987654 shows as 0.98765. A non-finite value shows
    // as printf writes it.
    f.Label52_C->setText(resultAsPrinted("%.5g", factor));
}
