// Page 50 ("Rutherf"): the Rutherford cross section in the laboratory.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/rutherford.h"
#include "forms/pages/rutherf50.h"

// Any of the six fields recomputes the cross section from all of them.
void VCalculator::on_Edit50_Z1_textChanged(const QString &) { Calculate50(); }
void VCalculator::on_Edit50_M1_textChanged(const QString &) { Calculate50(); }
void VCalculator::on_Edit50_E_textChanged(const QString &) { Calculate50(); }
void VCalculator::on_Edit50_Z2_textChanged(const QString &) { Calculate50(); }
void VCalculator::on_Edit50_M2_textChanged(const QString &) { Calculate50(); }
void VCalculator::on_Edit50_Angle_textChanged(const QString &) { Calculate50(); }

void VCalculator::Calculate50()
{
    const auto &f = page<Ui_Rutherf50>();
    // The order is Z1, M1, E, Z2, M2, Angle, which must match the parameters of rutherfordMbPerSr.
    // The single returned value is the whole result of this page.
    const double sigma = physics::rutherfordMbPerSr(readNumber(f.Edit50_Z1), readNumber(f.Edit50_M1),
                                                    readNumber(f.Edit50_E), readNumber(f.Edit50_Z2),
                                                    readNumber(f.Edit50_M2), readNumber(f.Edit50_Angle));
    // %.3g keeps three significant digits, so 1234.5 shows as 1.23e+03. A non-finite value shows
    // as "nan" or "inf".
    f.Label50_CS->setText(resultAsPrinted("%.3g", sigma));
}
