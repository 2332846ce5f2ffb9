// Page 33 ("LIonLoss"): the mean energy loss of a light ion in a layer.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/lightionprojectile.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/lightions.h"
#include "forms/pages/lionloss33.h"

void VCalculator::on_Edit33_Z_textChanged(const QString &) { Calculate33(); }
void VCalculator::on_Edit33_T_textChanged(const QString &) { Calculate33(); }
void VCalculator::on_Edit33_E_textChanged(const QString &) { Calculate33(); }
// Every projectile button recomputes, the p button included, although the projectile choice never
// reads p.
void VCalculator::on_RB33_4He_clicked() { Calculate33(); }
void VCalculator::on_RB33_3He_clicked() { Calculate33(); }
void VCalculator::on_RB33_t_clicked() { Calculate33(); }
void VCalculator::on_RB33_d_clicked() { Calculate33(); }
void VCalculator::on_RB33_p_clicked() { Calculate33(); }

int VCalculator::getRBindex33()
{
    const auto &f = page<Ui_LIonLoss33>();
    // Gives 0, protons, when none of d, t, 3He and 4He is checked.
    return lightIonProjectile(f.RB33_d, f.RB33_t, f.RB33_3He, f.RB33_4He);
}

void VCalculator::Calculate33()
{
    const auto &f = page<Ui_LIonLoss33>();
    const int projectile = getRBindex33();
    const double z = readNumber(f.Edit33_Z);
    const double t = readNumber(f.Edit33_T);
    const double e = readNumber(f.Edit33_E);
    // The projectile index is 0 to 4, followed by Z, t and e as read from the edits.
    const auto r = physics::lionLayerLoss(projectile, z, t, e);
    // This label is set before the check, so it alone reflects the current input when Z is too
    // low.
    f.Label33_err->setVisible(r.zTooLow);
    if (r.zTooLow)
        return; // the results and the energy warning stay as they are
    f.Label33_err2->setVisible(r.energyOutOfRange);
    // The range is printed to four significant digits; the lost and residual energies to five.
    f.Static33_R->setText(resultAsPrinted("%.4g", r.rangeMgCm2));
    f.Static33_E->setText(resultAsPrinted("%.5g", r.lostMeV));
    f.Static33_Res->setText(resultAsPrinted("%.5g", r.residualMeV));
}
