// Page 58 ("Z_per_A"): the most stable atomic number of the isobars of a mass number.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/elements.h"
#include "forms/pages/z_per_a58.h"

void VCalculator::on_Edit58_A_textChanged(const QString &)
{
    Calculate58();
}

void VCalculator::Calculate58()
{
    const auto &f = page<Ui_Z_per_A58>();
    const auto r = physics::mostStableIsobar(readNumber(f.Edit58_A));
    f.Label58_Z->setText(resultAsPrinted("%d", r.z));
    f.Label58_ZA->setText(resultAsPrinted("%.3f", r.zOverA));
}
