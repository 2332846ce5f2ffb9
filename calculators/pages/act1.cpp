// Page 1 ("Act"): activity produced in a thin target.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/irradiation.h"
#include "forms/pages/act1.h"

// Every input field of this page reruns the whole calculation on each change, so a result is
// recomputed from all fields even while one of them is only partly typed.
void VCalculator::on_Edit1_thick_textChanged(const QString &) { Calculate1(); }
void VCalculator::on_Edit1_M1_textChanged(const QString &) { Calculate1(); }
void VCalculator::on_Edit1_M2_textChanged(const QString &) { Calculate1(); }
void VCalculator::on_Edit1_CS_textChanged(const QString &) { Calculate1(); }
void VCalculator::on_Edit1_Halflife_textChanged(const QString &) { Calculate1(); }
void VCalculator::on_Edit1_Irradiation_textChanged(const QString &) { Calculate1(); }
void VCalculator::on_Edit1_flux_textChanged(const QString &) { Calculate1(); }
// Both unit buttons rerun the page; only whether RadioButton1_nA is checked reaches the
// calculation, as its last argument.
void VCalculator::on_RadioButton1_nA_clicked() { Calculate1(); }
void VCalculator::on_RadioButton1_cm_clicked() { Calculate1(); }

void VCalculator::Calculate1()
{
    const auto &f = page<Ui_Act1>();
    // Masses go in as M2 before M1, not in field order, so swapping these two reads would change
    // the result without any error.
    const auto r = physics::irradiationActivity(readNumber(f.Edit1_thick), readNumber(f.Edit1_M2),
                                                readNumber(f.Edit1_M1), readNumber(f.Edit1_CS),
                                                readNumber(f.Edit1_Halflife), readNumber(f.Edit1_Irradiation),
                                                readNumber(f.Edit1_flux), f.RadioButton1_nA->isChecked());
    // All three results share one exponent format and go through resultOrBlank, unlike the pages
    // that always print their value.
    f.Label1_dps->setText(resultOrBlank("%7.3e", r.activityDps));
    f.Label1_microCi->setText(resultOrBlank("%7.3e", r.activityMicroCi));
    f.Label1_mass->setText(resultOrBlank("%7.3e", r.productMassG));
}
