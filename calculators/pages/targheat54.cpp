// Page 54 ("TargHeat"): beam power and the limiting temperatures of a target
// foil, and the table of target materials.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/targetheating.h"
#include "calculators/windows/form_c54.h"
#include "calculators/windows/tablewindow.h"
#include "forms/pages/targheat54.h"

// Any of the eight fields recomputes the power and both temperatures.
void VCalculator::on_Edit54_D_textChanged(const QString &) { Calculate54(); }
void VCalculator::on_Edit54_RHO_textChanged(const QString &) { Calculate54(); }
void VCalculator::on_Edit54_S_textChanged(const QString &) { Calculate54(); }
void VCalculator::on_Edit54_K_textChanged(const QString &) { Calculate54(); }
void VCalculator::on_Edit54_R1_textChanged(const QString &) { Calculate54(); }
void VCalculator::on_Edit54_R2_textChanged(const QString &) { Calculate54(); }
void VCalculator::on_Edit54_E_textChanged(const QString &) { Calculate54(); }
void VCalculator::on_Edit54_I_textChanged(const QString &) { Calculate54(); }

// A new window with the table of target materials on every click.
void VCalculator::on_Button54_table_clicked()
{
    tablewindow::open<Ui_Form_c54>();
}

void VCalculator::Calculate54()
{
    const auto &f = page<Ui_TargHeat54>();
    // The order is D, RHO, S, K, R1, R2, E, I, which must stay matched to the parameters of
    // targetHeating.
    const auto h = physics::targetHeating(readNumber(f.Edit54_D), readNumber(f.Edit54_RHO), readNumber(f.Edit54_S),
                                          readNumber(f.Edit54_K), readNumber(f.Edit54_R1), readNumber(f.Edit54_R2),
                                          readNumber(f.Edit54_E), readNumber(f.Edit54_I));
    // The warning is set or cleared on every run but, unlike on pages 44 and 48, it does not stop
    // the run. The three results are written whether it shows or not.
    f.Label54_warn->setVisible(h.beamLargerThanTarget);
    // %7.3g pads to width 7 with three significant digits. For example, 0.05 shows as "   0.05",
    // while 1234.5 shows as 1.23e+03 and overflows the width.
    f.Label54_heats->setText(resultAsPrinted("%7.3g", h.powerW));
    f.Label54_TM->setText(resultAsPrinted("%7.3g", h.conductionCentreC));
    f.Label54_T->setText(resultAsPrinted("%7.3g", h.radiationC));
}
