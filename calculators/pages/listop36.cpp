// Page 36 ("LIStop"): approximate range and stopping power of a light ion.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/lightionprojectile.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/lightions.h"
#include "forms/pages/listop36.h"

void VCalculator::on_Edit36_Z_textChanged(const QString &) { Calculate36(); }
void VCalculator::on_Edit36_E_textChanged(const QString &) { Calculate36(); }
// Every projectile button recomputes, the p button included, although it is never read.
void VCalculator::on_RB36_4He_clicked() { Calculate36(); }
void VCalculator::on_RB36_3He_clicked() { Calculate36(); }
void VCalculator::on_RB36_t_clicked() { Calculate36(); }
void VCalculator::on_RB36_d_clicked() { Calculate36(); }
void VCalculator::on_RB36_p_clicked() { Calculate36(); }

int VCalculator::getRBindex36()
{
    const auto &f = page<Ui_LIStop36>();
    // Gives 0, protons, when none of d, t, 3He and 4He is checked.
    return lightIonProjectile(f.RB36_d, f.RB36_t, f.RB36_3He, f.RB36_4He);
}

void VCalculator::Calculate36()
{
    const auto &f = page<Ui_LIStop36>();
    const int projectile = getRBindex36();
    const double z = readNumber(f.Edit36_Z);
    const double e = readNumber(f.Edit36_E);
    // No flag of the result is read on this page, so nothing is hidden and no output is ever
    // skipped.
    const auto r = physics::lionApproximate(projectile, z, e);
    // Four outputs, each with three significant digits. Unlike page 34, there is no plastic range.
    f.Static36_R->setText(resultAsPrinted("%.3g", r.rangeMgCm2));
    f.Static36_dE->setText(resultAsPrinted("%.3g", r.stoppingKeVPerMgCm2));
    f.Static36_R14->setText(resultAsPrinted("%.3g", r.siliconRangeUm));
    f.Static36_R32->setText(resultAsPrinted("%.3g", r.germaniumRangeUm));
}
