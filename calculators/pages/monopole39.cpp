// Page 39 ("Monopole"): E0/E2 competition from a 0+ state.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/monopole.h"
#include "forms/pages/monopole39.h"

// All seven fields feed one calculation, and any edit rewrites all five results.
void VCalculator::on_Edit39_A_textChanged(const QString &) { Calculate39(); }
void VCalculator::on_Edit39_E_textChanged(const QString &) { Calculate39(); }
void VCalculator::on_Edit39_Omega_textChanged(const QString &) { Calculate39(); }
void VCalculator::on_Edit39_I0_textChanged(const QString &) { Calculate39(); }
void VCalculator::on_Edit39_I2_textChanged(const QString &) { Calculate39(); }
void VCalculator::on_Edit39_Alpha_textChanged(const QString &) { Calculate39(); }
void VCalculator::on_Edit39_T_textChanged(const QString &) { Calculate39(); }

void VCalculator::Calculate39()
{
    const auto &f = page<Ui_Monopole39>();
    // The arguments are not in the form's field order but in the order I2, E, I0, T, Omega, Alpha,
    // A. A change on either side must keep this order matched to the parameters of
    // e0e2Competition.
    const auto r = physics::e0e2Competition(readNumber(f.Edit39_I2), readNumber(f.Edit39_E), readNumber(f.Edit39_I0),
                                            readNumber(f.Edit39_T), readNumber(f.Edit39_Omega),
                                            readNumber(f.Edit39_Alpha), readNumber(f.Edit39_A));
    // Every result uses %.3g through resultAsPrinted rather than resultOrBlank, so a non-finite
    // value shows as "nan" or "inf" and not as a blank. For example, 0.0012345 shows as 0.00123.
    f.Label39_X->setText(resultAsPrinted("%.3g", r.xE0E2));
    f.Label39_B->setText(resultAsPrinted("%.3g", r.bE2E2b2));
    f.Label39_R->setText(resultAsPrinted("%.3g", r.rho2));
    f.Label39_RB->setText(resultAsPrinted("%.3g", r.rho2SingleParticle));
    f.Label39_XB->setText(resultAsPrinted("%.3g", r.xSingleParticle));
}
