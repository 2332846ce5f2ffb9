// Page 2 ("AnaState"): Coulomb displacement energy and the excitation of the analog state.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/coulomb.h"
#include "forms/pages/anastate2.h"

// The page's calculation; the mode buttons show the fields of their mode.
void VCalculator::on_RadioButton2_1_clicked()
{
    // This handler is the page's only calculation; every other slot here forwards to it, so it
    // reads all three buttons rather than assuming its own is checked.
    const auto &f = page<Ui_AnaState2>();
    using physics::AnalogDifference;
    // Button 3 takes precedence, then button 2; anything else, including button 1 or no checked
    // button, counts as Energy.
    const AnalogDifference mode = f.RadioButton2_3->isChecked()   ? AnalogDifference::None
                                  : f.RadioButton2_2->isChecked() ? AnalogDifference::Masses
                                                                  : AnalogDifference::Energy;
    // Fields of an inactive mode are passed as 0.0 instead of being read, so leftover text in a
    // hidden field cannot change the result.
    const auto r = physics::analogState(readNumber(f.Edit2_Z), readNumber(f.Edit2_A), mode,
                                        mode == AnalogDifference::Energy ? readNumber(f.Edit2_R1) : 0.0,
                                        mode == AnalogDifference::Masses ? readNumber(f.Edit2_Ma) : 0.0,
                                        mode == AnalogDifference::Masses ? readNumber(f.Edit2_Mp) : 0.0);
    // Visibility is updated on every run, after the calculation, so a mode switch shows its fields
    // in the same pass.
    f.Edit2_R1->setVisible(mode == AnalogDifference::Energy);
    f.Edit2_Ma->setVisible(mode == AnalogDifference::Masses);
    f.Edit2_Mp->setVisible(mode == AnalogDifference::Masses);
    f.Label2_Delta->setText(resultOrBlank("%.2f", r.displacementMeV));
    // Without an excitation the label gets a single space rather than a number.
    f.Label2_Excitation->setText(r.hasExcitation ? resultOrBlank("%.2f", r.excitationMeV) : QStringLiteral(" "));
}

void VCalculator::on_Edit2_Z_textChanged(const QString &) { on_RadioButton2_1_clicked(); }
void VCalculator::on_Edit2_A_textChanged(const QString &) { on_RadioButton2_1_clicked(); }
void VCalculator::on_Edit2_R1_textChanged(const QString &) { on_RadioButton2_1_clicked(); }
void VCalculator::on_Edit2_Ma_textChanged(const QString &) { on_RadioButton2_1_clicked(); }
void VCalculator::on_Edit2_Mp_textChanged(const QString &) { on_RadioButton2_1_clicked(); }
void VCalculator::on_RadioButton2_2_clicked() { on_RadioButton2_1_clicked(); }
void VCalculator::on_RadioButton2_3_clicked() { on_RadioButton2_1_clicked(); }
