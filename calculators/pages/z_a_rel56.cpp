// Page 56 ("Z_A_rel"): the atomic weight of an element from its atomic number.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/elements.h"
#include "forms/pages/z_a_rel56.h"

void VCalculator::on_Edit56_Z_textChanged(const QString &)
{
    Calculate56();
}

void VCalculator::Calculate56()
{
    const auto &f = page<Ui_Z_A_rel56>();
    f.Label56_A->setText(resultAsPrinted("%.2f", physics::atomicWeight(readNumber(f.Edit56_Z))));
}
