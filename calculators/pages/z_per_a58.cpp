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
    // Where the fit gives no Z that an int holds (a negative or infinite A, or
    // A beyond about 1.3e7), Z reads "nan", as printf writes a value that is not
    // a number and as Z/A beside it reads for a negative A: never a clamped int.
    f.Label58_Z->setText(r.zIsInt ? resultAsPrinted("%d", r.z) : QStringLiteral("nan"));
    f.Label58_ZA->setText(resultAsPrinted("%.3f", r.zOverA));
}
