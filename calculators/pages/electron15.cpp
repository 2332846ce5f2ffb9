// Page 15 ("Electron"): electron speed, rigidity and ranges.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/speeds.h"
#include "forms/pages/electron15.h"

// A change to either field recomputes all five results from the energy and Z.
void VCalculator::on_Edit15_Z_textChanged(const QString &) { Calculate15(); }
void VCalculator::on_Edit15_E_textChanged(const QString &) { Calculate15(); }

void VCalculator::Calculate15()
{
    const auto &f = page<Ui_Electron15>();
    const auto r = physics::electronSpeedAndRange(readNumber(f.Edit15_E), readNumber(f.Edit15_Z));
    // The warning only flags the fit's limits; all five values are still written below with
    // "%.4g".
    f.Label15_warning->setVisible(r.outsideRangeFit);
    writeResultsAsPrinted("%.4g", {{f.Static15_Velocity, r.velocityCmPerNs},
                                  {f.Static15_R, r.extrapolatedRangeMgCm2},
                                  {f.Static15_R99, r.range99MgCm2},
                                  {f.Static15_Brho, r.rigidityTmm},
                                  {f.Static15_beta, r.beta}});
}
