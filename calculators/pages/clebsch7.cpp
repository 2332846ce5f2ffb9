// Page 7 ("Clebsch"): Clebsch-Gordan coefficients.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/clebsch.h"
#include "forms/pages/clebsch7.h"

// Any of the six quantum-number fields reruns the page.
void VCalculator::on_Edit7_J1_textChanged(const QString &) { Calculate7(); }
void VCalculator::on_Edit7_J2_textChanged(const QString &) { Calculate7(); }
void VCalculator::on_Edit7_J3_textChanged(const QString &) { Calculate7(); }
void VCalculator::on_Edit7_M1_textChanged(const QString &) { Calculate7(); }
void VCalculator::on_Edit7_M2_textChanged(const QString &) { Calculate7(); }
void VCalculator::on_Edit7_M3_textChanged(const QString &) { Calculate7(); }

void VCalculator::Calculate7()
{
    const auto &f = page<Ui_Clebsch7>();
    // Fields are read as integers and passed with each J next to its M (J1, M1, J2, M2, J3, M3),
    // not in the order of the slots above.
    const double c = physics::clebschGordan(readInteger(f.Edit7_J1), readInteger(f.Edit7_M1), readInteger(f.Edit7_J2),
                                            readInteger(f.Edit7_M2), readInteger(f.Edit7_J3), readInteger(f.Edit7_M3));
    // With %.6g a small coefficient switches to exponent form, for example 0.00001 prints as
    // 1e-05.
    f.Label7_C->setText(resultAsPrinted("%.6g", c));
}
