// Page 29 ("ICCTot"): total internal-conversion coefficients.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/conversion.h"
#include "forms/pages/icctot29.h"

void VCalculator::on_Edit29_Z_textChanged(const QString &)
{
    Calculate29();
}

void VCalculator::on_Edit29_E_textChanged(const QString &)
{
    Calculate29();
}

void VCalculator::Calculate29()
{
    const auto &f = page<Ui_ICCTot29>();
    // Z is passed before E.
    const auto r = physics::totalConversion(readNumber(f.Edit29_Z), readNumber(f.Edit29_E));
    // The four warnings are set independently, so several can show at once. The coefficients are
    // written regardless of which ones show.
    f.Label29_warn4->setVisible(r.zOutsideRange);
    const std::array<QLabel *, physics::MultipolarityCount> labels{f.Label29_c1, f.Label29_c2, f.Label29_c3,
                                                                   f.Label29_c4, f.Label29_c5, f.Label29_c6};
    // Each coefficient is printed as %7.3e, one label per multipolarity.
    for (int m = 0; m < physics::MultipolarityCount; ++m)
        labels[m]->setText(resultAsPrinted("%7.3e", r.alphaTot[m]));
    f.Label29_warn->setVisible(r.aboveReliableRange);
    f.Label29_warn3->setVisible(r.belowApplicableRange);
    f.Label29_warn2->setVisible(r.largeCoefficient);
}
