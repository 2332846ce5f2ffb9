// Pages of photons, atoms and gamma transitions.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/physics/photons.h"
#include "forms/ui_vcalculator.h"

// Page 9: Compton scattering.

void VCalculator::on_Edit9_E_textChanged(const QString &)
{
    Calculate9();
}

void VCalculator::on_Edit9_theta_textChanged(const QString &)
{
    Calculate9();
}

// Page 9 sits on the main form, so it reaches its widgets through ui rather than page<>(). It
// calls QString::asprintf directly, which gives the same text that resultAsPrinted would.
void VCalculator::Calculate9()
{
    const auto r = physics::compton(readNumber(ui->Edit9_E), readNumber(ui->Edit9_theta));
    // All three results are written as %.3f. A non-finite value shows as printf writes it, for
    // example "nan".
    ui->Label9_scat->setText(QString::asprintf("%.3f", r.scatteredKeV));
    ui->Label9_compton->setText(QString::asprintf("%.3f", r.electronKeV));
    ui->Label9_angle->setText(QString::asprintf("%.3f", r.electronAngleDeg));
}
