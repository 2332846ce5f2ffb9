// Page 23 ("GammaFun"): the modulus of the gamma function of x + iy.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/gammafunction.h"
#include "forms/pages/gammafun23.h"

// Editing either component recomputes at once.
void VCalculator::on_Edit23_X_textChanged(const QString &)
{
    Calculate23();
}

void VCalculator::on_Edit23_Y_textChanged(const QString &)
{
    Calculate23();
}

void VCalculator::Calculate23()
{
    const auto &f = page<Ui_GammaFun23>();
    const double x = readNumber(f.Edit23_X);
    const double y = readNumber(f.Edit23_Y);
    const auto r = physics::gammaModulus(x, y);
    // The domain warning is set on every run, and the modulus is still printed while it shows.
    f.Label23_error->setVisible(r.outsideDomain);
    // Seven significant digits in %g form.
    f.Static23_gamma->setText(resultAsPrinted("%.7g", r.modulus));
}
