// Page 3 ("AttGamma"): photon attenuation in an absorber of up to three elements.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/attenuation.h"
#include "calculators/windows/form_c3.h"
#include "calculators/windows/tablewindow.h"
#include "forms/pages/attgamma3.h"

void VCalculator::on_Edit3_N_textChanged(const QString &) { Calculate3(); }
void VCalculator::on_Edit3_Z1_textChanged(const QString &) { Calculate3(); }
void VCalculator::on_Edit3_Z2_textChanged(const QString &) { Calculate3(); }
void VCalculator::on_Edit3_Z3_textChanged(const QString &) { Calculate3(); }
void VCalculator::on_Edit3_F1_textChanged(const QString &) { Calculate3(); }
void VCalculator::on_Edit3_F2_textChanged(const QString &) { Calculate3(); }
void VCalculator::on_Edit3_F3_textChanged(const QString &) { Calculate3(); }
void VCalculator::on_Edit3_Photon_textChanged(const QString &) { Calculate3(); }
void VCalculator::on_Edit3_density_textChanged(const QString &) { Calculate3(); }

void VCalculator::on_Edit3_mg_textChanged(const QString &)
{
    if (page<Ui_AttGamma3>().TRadioButton3_mg->isChecked())
        on_TRadioButton3_mg_clicked();
}

void VCalculator::on_Edit3_mkm_textChanged(const QString &)
{
    if (page<Ui_AttGamma3>().TRadioButton3_mkm->isChecked())
        on_TRadioButton3_mg_clicked();
}

// The thickness unit: the selected unit's field is typed, the other follows through
// the density; the half-thickness is computed from the g/cm2 field as it then reads.
void VCalculator::on_TRadioButton3_mg_clicked()
{
    auto &f = page<Ui_AttGamma3>();
    const bool mg = f.TRadioButton3_mg->isChecked();
    f.Edit3_mg->setEnabled(mg);
    f.Edit3_mkm->setEnabled(!mg);
    const auto c = physics::convertThickness(mg ? physics::ThicknessUnit::Gcm2 : physics::ThicknessUnit::Mm,
                                             readNumber(mg ? f.Edit3_mg : f.Edit3_mkm), readNumber(f.Edit3_density));
    if (!c.converted)
        return;
    // The write re-enters through the other field's slot, which does nothing while
    // its unit is not selected.
    (mg ? f.Edit3_mkm : f.Edit3_mg)->setText(resultAsPrinted("%.2f", c.otherThickness));
    Calculate3();
}

void VCalculator::on_TRadioButton3_mkm_clicked()
{
    on_TRadioButton3_mg_clicked();
}

// A new window with the table of densities and compounds on every click.
void VCalculator::on_Button3_show_clicked()
{
    tablewindow::open<Ui_Form_c3>();
}

void VCalculator::Calculate3()
{
    auto &f = page<Ui_AttGamma3>();
    f.Label3_LowEnergy->setVisible(false);
    const auto r = physics::attenuation(
        readInteger(f.Edit3_N), {readNumber(f.Edit3_Z1), readNumber(f.Edit3_Z2), readNumber(f.Edit3_Z3)},
        {readNumber(f.Edit3_F1), readNumber(f.Edit3_F2), readNumber(f.Edit3_F3)}, readNumber(f.Edit3_Photon),
        readNumber(f.Edit3_density), readNumber(f.Edit3_mg));
    f.Label3_Error->setVisible(r.error);
    if (r.components == 0)
        return; // a wrong count leaves the fields as they are
    f.Edit3_Z2->setVisible(r.components >= 2);
    f.Edit3_F2->setVisible(r.components >= 2);
    f.Edit3_Z3->setVisible(r.components == 3);
    f.Edit3_F3->setVisible(r.components == 3);
    const bool mg = f.TRadioButton3_mg->isChecked();
    f.Edit3_mg->setEnabled(mg);
    f.Edit3_mkm->setEnabled(!mg);
    if (r.error)
        return; // the results keep their texts
    f.Static3_gcm2->setText(resultAsPrinted("%.2f", r.halfThicknessGcm2));
    f.Static3_mm->setText(resultAsPrinted("%.2f", r.halfThicknessMm));
    f.Static3_penetrate->setText(resultAsPrinted("%.4f", r.transmittedFraction));
    f.Label3_LowEnergy->setVisible(r.lowEnergy);
}
