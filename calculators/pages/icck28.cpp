// Page 28 ("ICCK"): K-shell internal-conversion coefficients.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/conversion.h"
#include "forms/pages/icck28.h"

// Either input recomputes the whole page.
void VCalculator::on_Edit28_E_textChanged(const QString &)
{
    Calculate28();
}

void VCalculator::on_Edit28_Z_textChanged(const QString &)
{
    Calculate28();
}

void VCalculator::Calculate28()
{
    const auto &f = page<Ui_ICCK28>();
    // Z is passed before E, which is the reverse of the order the handlers appear in.
    const auto r = physics::kConversion(readNumber(f.Edit28_Z), readNumber(f.Edit28_E));
    // Each warning follows its flag on every run, so a warning clears as soon as the inputs come
    // back into range.
    f.Label28_warn4->setVisible(r.zOutsideRange);
    f.Label28_warn2->setVisible(r.belowKEdge);
    const std::array<QLabel *, physics::MultipolarityCount> labels{f.Label28_c1, f.Label28_c2, f.Label28_c3,
                                                                   f.Label28_c4, f.Label28_c5, f.Label28_c6};
    // One coefficient per multipolarity, printed as %7.3e. The coefficients are written even while
    // a warning shows.
    for (int m = 0; m < physics::MultipolarityCount; ++m)
        labels[m]->setText(resultAsPrinted("%7.3e", r.alphaK[m]));
    f.Label28_warn->setVisible(r.lowAccuracyE2E3M3);
    f.Label28_warn3->setVisible(r.lowAccuracyE3);
}
