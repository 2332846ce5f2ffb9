// Page 9 ("Compton"): Compton scattering.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/photons.h"
#include "forms/pages/compon9.h"

// Either input reruns the page.
void VCalculator::on_Edit9_E_textChanged(const QString &)
{
    Calculate9();
}

void VCalculator::on_Edit9_theta_textChanged(const QString &)
{
    Calculate9();
}

void VCalculator::Calculate9()
{
    const auto &f = page<Ui_Compon9>();
    // Energy comes first, then angle; all three results are printed with three decimals.
    const auto r = physics::compton(readNumber(f.Edit9_E), readNumber(f.Edit9_theta));
    f.Label9_scat->setText(resultAsPrinted("%.3f", r.scatteredKeV));
    f.Label9_compton->setText(resultAsPrinted("%.3f", r.electronKeV));
    f.Label9_angle->setText(resultAsPrinted("%.3f", r.electronAngleDeg));
}
