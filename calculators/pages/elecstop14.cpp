// Page 14 ("ElecStop"): electron ranges and total stopping power in an element.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/electronrange.h"
#include "calculators/windows/form_c14.h"
#include "calculators/windows/tablewindow.h"
#include "forms/pages/elecstop14.h"

void VCalculator::on_Edit14_Z_textChanged(const QString &)
{
    Calculate14();
}

void VCalculator::on_Edit14_density_textChanged(const QString &)
{
    Calculate14();
}

void VCalculator::on_Edit14_E_textChanged(const QString &)
{
    Calculate14();
}

// A new window with the density and Z(eff) table on every click.
void VCalculator::on_Button14_table_clicked()
{
    tablewindow::open<Ui_Form_c14>();
}

void VCalculator::Calculate14()
{
    const auto &f = page<Ui_ElecStop14>();
    const auto r = physics::electronRanges(readNumber(f.Edit14_E), readNumber(f.Edit14_density), readNumber(f.Edit14_Z));
    // The stopping-power table spans 10 to 30000 keV; outside it the label is blank.
    f.Static14_dE->setText(r.outsideStoppingTable ? QStringLiteral(" ")
                                                  : resultAsPrinted("%.4g", r.stoppingPowerKeVPerMgCm2));
    f.Label14_warning->setVisible(r.outsideStoppingTable);
    f.Static14_R->setText(resultAsPrinted("%.4g", r.extrapolatedMgCm2));
    f.Static14_Rmm->setText(resultAsPrinted("%.4g", r.extrapolatedMm));
    f.Static14_R99->setText(resultAsPrinted("%.4g", r.range99MgCm2));
    f.Static14_R99mm->setText(resultAsPrinted("%.4g", r.range99Mm));
}
