// Page 40 ("MultiScatt"): the rms angle of multiple scattering in a thin target.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/scattering.h"
#include "forms/pages/mulscatt40.h"

// Each of the five fields triggers a full recompute from all of them.
void VCalculator::on_Edit40_Z_textChanged(const QString &) { Calculate40(); }
void VCalculator::on_Edit40_A_textChanged(const QString &) { Calculate40(); }
void VCalculator::on_Edit40_Q_textChanged(const QString &) { Calculate40(); }
void VCalculator::on_Edit40_E_textChanged(const QString &) { Calculate40(); }
void VCalculator::on_Edit40_T_textChanged(const QString &) { Calculate40(); }

void VCalculator::Calculate40()
{
    const auto &f = page<Ui_MulScatt40>();
    // The fields are read into locals in the order that multipleScattering takes them. The local m
    // comes from Edit40_A, so renaming one side needs care to keep the pairing.
    const double z = readNumber(f.Edit40_Z);
    const double m = readNumber(f.Edit40_A);
    const double q = readNumber(f.Edit40_Q);
    const double e = readNumber(f.Edit40_E);
    const double t = readNumber(f.Edit40_T);
    const auto r = physics::multipleScattering(z, m, q, e, t);
    // One rms angle is shown in two units, both in %.3g, so the two labels always come from the
    // same run.
    f.Label40_rad->setText(resultAsPrinted("%.3g", r.rmsMrad));
    f.Label40_deg->setText(resultAsPrinted("%.3g", r.rmsDeg));
}
