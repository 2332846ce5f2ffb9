// Page 34 ("LIonStop"): range and stopping power of a light ion in an element.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/lightionprojectile.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/lightions.h"
#include "forms/pages/lionstop34.h"

void VCalculator::on_Edit34_Z_textChanged(const QString &) { Calculate34(); }
void VCalculator::on_Edit34_E_textChanged(const QString &) { Calculate34(); }
// Every projectile button recomputes, the p button included, although it is never read.
void VCalculator::on_RB34_4He_clicked() { Calculate34(); }
void VCalculator::on_RB34_3He_clicked() { Calculate34(); }
void VCalculator::on_RB34_t_clicked() { Calculate34(); }
void VCalculator::on_RB34_d_clicked() { Calculate34(); }
void VCalculator::on_RB34_p_clicked() { Calculate34(); }

int VCalculator::getRBindex34()
{
    const auto &f = page<Ui_LIonStop34>();
    // Gives 0, protons, when none of d, t, 3He and 4He is checked.
    return lightIonProjectile(f.RB34_d, f.RB34_t, f.RB34_3He, f.RB34_4He);
}

void VCalculator::Calculate34()
{
    const auto &f = page<Ui_LIonStop34>();
    const int projectile = getRBindex34();
    const double z = readNumber(f.Edit34_Z);
    const double e = readNumber(f.Edit34_E);
    // Unlike page 33, no thickness is read; only the projectile, Z and the energy go in.
    const auto r = physics::lionStopping(projectile, z, e);
    // This label is set before the early return, so it is the only output that tracks the input
    // when Z is too low.
    f.Label34_err->setVisible(r.zTooLow);
    if (r.zTooLow)
        return; // the results and the energy warning stay as they are
    f.Label34_err2->setVisible(r.energyOutOfRange);
    // All five results use three significant digits. The last three are ranges in micrometres, in
    // silicon, germanium and plastic.
    f.Static34_R->setText(resultAsPrinted("%.3g", r.rangeMgCm2));
    f.Static34_dE->setText(resultAsPrinted("%.3g", r.stoppingKeVPerMgCm2));
    f.Static34_R14->setText(resultAsPrinted("%.3g", r.siliconRangeUm));
    f.Static34_R32->setText(resultAsPrinted("%.3g", r.germaniumRangeUm));
    f.Static34_RNe->setText(resultAsPrinted("%.3g", r.plasticRangeUm));
}
