// Page 4 ("Barrier"): Coulomb and interaction barriers of two nuclei.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/coulomb.h"
#include "forms/pages/barrier4.h"

// Any of the four charge and mass fields reruns the page.
void VCalculator::on_Edit4_Z1_textChanged(const QString &) { Calculate4(); }
void VCalculator::on_Edit4_A1_textChanged(const QString &) { Calculate4(); }
void VCalculator::on_Edit4_Z2_textChanged(const QString &) { Calculate4(); }
void VCalculator::on_Edit4_A2_textChanged(const QString &) { Calculate4(); }

void VCalculator::Calculate4()
{
    const auto &f = page<Ui_Barrier4>();
    // Arguments follow the field order, first nucleus then second: Z1, A1, Z2, A2.
    const auto r = physics::coulombBarrier(readNumber(f.Edit4_Z1), readNumber(f.Edit4_A1), readNumber(f.Edit4_Z2),
                                           readNumber(f.Edit4_A2));
    // All five results share two decimals; each label is paired with its value, so adding a result
    // means adding one pair here and one label on the form.
    writeResultsAsPrinted("%.2f", {{f.Label4_cb, r.practicalMeV},
                                  {f.Label4_cbb, r.bassMeV},
                                  {f.Label4_ib, r.interactionMeV},
                                  {f.Label4_ir, r.interactionRadiusFm},
                                  {f.Label4_hd, r.halfDensityDistanceFm}});
}
