// Page 30 ("Ion"): ion speed and magnetic rigidity.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/speeds.h"
#include "forms/pages/ion30.h"

// Each of E, A and Q recomputes.
void VCalculator::on_Edit30_E_textChanged(const QString &) { Calculate30(); }
void VCalculator::on_Edit30_A_textChanged(const QString &) { Calculate30(); }
void VCalculator::on_Edit30_Q_textChanged(const QString &) { Calculate30(); }

void VCalculator::Calculate30()
{
    const auto &f = page<Ui_Ion30>();
    // The inputs are passed in the order E, A, Q.
    const auto r = physics::ionSpeedAndRigidity(readNumber(f.Edit30_E), readNumber(f.Edit30_A), readNumber(f.Edit30_Q));
    // The speed has three decimals; beta and the rigidity have four.
    f.Label30_V->setText(resultAsPrinted("%.3f", r.velocityCmPerNs));
    f.Label30_beta->setText(resultAsPrinted("%.4f", r.beta));
    f.Label30_Brho->setText(resultAsPrinted("%.4f", r.rigidityTm));
}
