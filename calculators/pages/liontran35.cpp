// Page 35 ("LIonTran"): a light ion through a silicon detector.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/lightionprojectile.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/lightions.h"
#include "forms/pages/liontran35.h"

void VCalculator::on_Edit35_E_textChanged(const QString &) { Calculate35(); }
void VCalculator::on_Edit35_T_textChanged(const QString &) { Calculate35(); }
// Every projectile button recomputes, the p button included, although it is never read.
void VCalculator::on_RB35_t_clicked() { Calculate35(); }
void VCalculator::on_RB35_3He_clicked() { Calculate35(); }
void VCalculator::on_RB35_4He_clicked() { Calculate35(); }
void VCalculator::on_RB35_d_clicked() { Calculate35(); }
void VCalculator::on_RB35_p_clicked() { Calculate35(); }

int VCalculator::getRBindex35()
{
    const auto &f = page<Ui_LIonTran35>();
    // Gives 0, protons, when none of d, t, 3He and 4He is checked.
    return lightIonProjectile(f.RB35_d, f.RB35_t, f.RB35_3He, f.RB35_4He);
}

void VCalculator::Calculate35()
{
    const auto &f = page<Ui_LIonTran35>();
    const int projectile = getRBindex35();
    const double t = readNumber(f.Edit35_T);
    const double e = readNumber(f.Edit35_E);
    // Only the thickness and the energy go in; no target Z is read on this page.
    const auto r = physics::lionTransmission(projectile, t, e);
    // There is no early return: when the ion stops, the deposited and transmitted energies are
    // still written.
    f.Static35_W->setVisible(r.stopped);
    // Both energies are printed with three decimals.
    f.Static35_D->setText(resultAsPrinted("%.3f", r.depositedMeV));
    f.Static35_T->setText(resultAsPrinted("%.3f", r.transmittedMeV));
}
