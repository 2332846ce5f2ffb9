// Page 46 ("QuickRan"): quick ranges of monokinetic electrons.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/quickrange.h"
#include "forms/pages/quickran46.h"

// Either edit recomputes both ranges from Z and E.
void VCalculator::on_Edit46_Z_textChanged(const QString &) { Calculate46(); }
void VCalculator::on_Edit46_E_textChanged(const QString &) { Calculate46(); }

void VCalculator::Calculate46()
{
    const auto &f = page<Ui_QuickRan46>();
    const double z = readNumber(f.Edit46_Z);
    const double e = readNumber(f.Edit46_E);
    const auto r = physics::quickElectronRanges(z, e);
    // Both ranges use %.4g, so 1234.56 shows as 1235. A non-finite result shows as "nan" or "inf".
    f.Static46_R99->setText(resultAsPrinted("%.4g", r.r99MgCm2));
    f.Static46_Rex->setText(resultAsPrinted("%.4g", r.extrapolatedMgCm2));
}
