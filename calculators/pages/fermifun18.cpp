// Page 18 ("FermiFun"): Fermi functions of finite nuclei from the fitted table.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/fermi.h"
#include "forms/pages/fermifun18.h"

void VCalculator::on_Edit18_Z_textChanged(const QString &)
{
    Calculate18();
}

void VCalculator::on_Edit18_E_textChanged(const QString &)
{
    Calculate18();
}

// Recomputes the electron and positron Fermi functions from Z and energy on each field change,
// shown with four significant digits.
void VCalculator::Calculate18()
{
    const auto &f = page<Ui_FermiFun18>();
    const auto r = physics::fermiFunctions(readNumber(f.Edit18_Z), readNumber(f.Edit18_E));
    f.Static18_M->setText(resultAsPrinted("%.4g", r.electron));
    f.Static18_P->setText(resultAsPrinted("%.4g", r.positron));
}
