// Page 43 ("OmegaGen"): E0 electronic factors from general formulae.
#include "app/vcalculator.h"
#include "calculators/pages/e0factors.h"
#include "calculators/pages/fields.h"
#include "forms/pages/omegagen43.h"

// An edit of either Z or E recomputes the factors from both fields.
void VCalculator::on_Edit43_Z_textChanged(const QString &)
{
    Calculate43();
}

void VCalculator::on_Edit43_E_textChanged(const QString &)
{
    Calculate43();
}

void VCalculator::Calculate43()
{
    const auto &f = page<Ui_OmegaGen43>();
    // This page differs from page 42 only here: the factors come from the general formulae, while
    // the labels are filled by the same showE0Factors.
    const auto r = physics::e0FactorsFromFormulae(readNumber(f.Edit43_Z), readNumber(f.Edit43_E));
    showE0Factors(r, f.Label43_o1, f.Label43_o2, f.Label43_o3, f.Label43_o4, f.Label43_o5);
}
