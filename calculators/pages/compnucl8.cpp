// Page 8 ("CompNucl"): speed and excitation of a compound nucleus.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/irradiation.h"
#include "forms/pages/compnucl8.h"

// Any input field reruns the page.
void VCalculator::on_Edit8_M1_textChanged(const QString &) { Calculate8(); }
void VCalculator::on_Edit8_M2_textChanged(const QString &) { Calculate8(); }
void VCalculator::on_Edit8_E_textChanged(const QString &) { Calculate8(); }
void VCalculator::on_Edit8_Q_textChanged(const QString &) { Calculate8(); }
void VCalculator::on_Edit8_compound_textChanged(const QString &) { Calculate8(); }
// Both buttons rerun the page, which enables the field of the chosen form and disables the other.
void VCalculator::on_RadioButton8_Q_clicked() { Calculate8(); }
void VCalculator::on_RadioButton8_comp_clicked() { Calculate8(); }

void VCalculator::Calculate8()
{
    const auto &f = page<Ui_CompNucl8>();
    // When RadioButton8_Q is checked the Q-value field is the input; otherwise the compound mass
    // field is.
    const bool qGiven = f.RadioButton8_Q->isChecked();
    f.Edit8_Q->setEnabled(qGiven);
    f.Edit8_compound->setEnabled(!qGiven);
    // Both fields are read and passed every time; qGiven tells compoundNucleus which of the two to
    // use.
    const auto r = physics::compoundNucleus(readNumber(f.Edit8_M1), readNumber(f.Edit8_M2), readNumber(f.Edit8_E),
                                            qGiven, readNumber(f.Edit8_Q), readNumber(f.Edit8_compound));
    // The other form of the Q-value goes back into its field; a changed text
    // runs this page once more, nested, with the same inputs.
    if (qGiven)
        f.Edit8_compound->setText(resultAsPrinted("%.6f", r.compoundMassU));
    else
        f.Edit8_Q->setText(resultAsPrinted("%.4f", r.qValueMeV));
    // If r.excited is false, all three outputs get a single space, so values from an earlier input
    // do not linger.
    if (r.excited) {
        f.Static8_speed->setText(resultAsPrinted("%.3f", r.speedCmPerNs));
        // Only the energy per mass goes through resultOrBlank; the other two are always printed.
        f.Static8_ecm->setText(resultOrBlank("%.3f", r.energyPerMassMeVPerU));
        f.Static8_excitation->setText(resultAsPrinted("%.2f", r.excitationMeV));
    } else {
        f.Static8_speed->setText(QStringLiteral(" "));
        f.Static8_ecm->setText(QStringLiteral(" "));
        f.Static8_excitation->setText(QStringLiteral(" "));
    }
}
