// Page 19 ("FermiBeta"): the traditional point-nucleus Fermi functions.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/fermi.h"
#include "forms/pages/fermiold19.h"

void VCalculator::on_Edit19_Z_textChanged(const QString &)
{
    Calculate19();
}

void VCalculator::on_Edit19_E_textChanged(const QString &)
{
    Calculate19();
}

void VCalculator::Calculate19()
{
    const auto &f = page<Ui_FermiOld19>();
    // Above Z = 137 the functions have no real value and the labels read "nan".
    const auto r = physics::pointNucleusFermi(readNumber(f.Edit19_Z), readNumber(f.Edit19_E));
    f.Static19_M_2->setText(resultAsPrinted("%.4g", r.electron));
    f.Static19_P->setText(resultAsPrinted("%.4g", r.positron));
}
