// Page 6 ("ChrgStat"): average equilibrium charge state of a heavy ion.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/coulomb.h"
#include "forms/pages/chrgstat6.h"

// Each of the four inputs reruns the page.
void VCalculator::on_Edit6_E_textChanged(const QString &) { Calculate6(); }
void VCalculator::on_Edit6_M_textChanged(const QString &) { Calculate6(); }
void VCalculator::on_Edit6_Z1_textChanged(const QString &) { Calculate6(); }
void VCalculator::on_Edit6_Z2_textChanged(const QString &) { Calculate6(); }

void VCalculator::Calculate6()
{
    const auto &f = page<Ui_ChrgStat6>();
    // Inputs are passed in the order E, M, Z1, Z2; the single result is always printed with two
    // decimals, with no blank case.
    const double q = physics::averageChargeState(readNumber(f.Edit6_E), readNumber(f.Edit6_M), readNumber(f.Edit6_Z1),
                                                 readNumber(f.Edit6_Z2));
    f.Label6_average->setText(resultAsPrinted("%.2f", q));
}
