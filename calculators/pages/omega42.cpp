// Page 42 ("Omega"): E0 electronic factors from fitted tables.
#include "app/vcalculator.h"
#include "calculators/pages/e0factors.h"
#include "calculators/pages/fields.h"
#include "forms/pages/omega42.h"

// An edit of either Z or E recomputes the factors from both fields.
void VCalculator::on_Edit42_Z_textChanged(const QString &)
{
    Calculate42();
}

void VCalculator::on_Edit42_E_textChanged(const QString &)
{
    Calculate42();
}

void VCalculator::Calculate42()
{
    const auto &f = page<Ui_Omega42>();
    const auto r = physics::e0FactorsFromTables(readNumber(f.Edit42_Z), readNumber(f.Edit42_E));
    // showE0Factors also serves page 43, so both pages fill their five labels the same way. Only
    // the source of r differs: here it comes from the fitted tables.
    showE0Factors(r, f.Label42_o1, f.Label42_o2, f.Label42_o3, f.Label42_o4, f.Label42_o5);
}
