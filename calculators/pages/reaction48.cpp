// Page 48 ("Reaction"): non-relativistic kinematics of a two-body reaction.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/reactions.h"
#include "forms/pages/reaction48.h"

// All seven fields feed one calculation, and any edit reruns it.
void VCalculator::on_Edit48_M1_textChanged(const QString &) { Calculate48(); }
void VCalculator::on_Edit48_M2_textChanged(const QString &) { Calculate48(); }
void VCalculator::on_Edit48_M3_textChanged(const QString &) { Calculate48(); }
void VCalculator::on_Edit48_M4_textChanged(const QString &) { Calculate48(); }
void VCalculator::on_Edit48_Q_textChanged(const QString &) { Calculate48(); }
void VCalculator::on_Edit48_E_textChanged(const QString &) { Calculate48(); }
void VCalculator::on_Edit48_psi_textChanged(const QString &) { Calculate48(); }

// A warning stops the run: what it would have written later stays as it was.
void VCalculator::Calculate48()
{
    const auto &f = page<Ui_Reaction48>();
    // The arguments go in the order M1, M2, M3, M4, Q, E, psi, which must stay matched to the
    // parameters of twoBodyReaction.
    const auto r = physics::twoBodyReaction(readNumber(f.Edit48_M1), readNumber(f.Edit48_M2),
                                            readNumber(f.Edit48_M3), readNumber(f.Edit48_M4),
                                            readNumber(f.Edit48_Q), readNumber(f.Edit48_E),
                                            readNumber(f.Edit48_psi));
    // The mass warning is set or cleared first on every run, so balancing the masses hides it
    // before any other check.
    f.Label48_warn->setVisible(r.massesUnbalanced);
    if (r.massesUnbalanced)
        return;
    if (r.beyondAngleLimit) {
        // The text carries the limit. For example, psiMaxDeg = 41.5 gives "psi must be smaller
        // than 41.50 degr."
        f.Label48_warn2->setText(resultAsPrinted("psi must be smaller than %.2f degr.", r.psiMaxDeg));
        f.Label48_warn2->show();
        return;
    }
    // warn2 is cleared only on a run that passes both checks. A run stopped by the mass check
    // leaves warn2 as it was, so both warnings can show at once: an angle beyond the limit
    // followed by unbalanced masses leaves both visible.
    f.Label48_warn2->hide();
    // The three results are written only by a run with no warning, each as %.3f.
    f.Label48_E3->setText(resultAsPrinted("%.3f", r.e3MeV));
    f.Label48_theta->setText(resultAsPrinted("%.3f", r.thetaDeg));
    f.Label48_E4->setText(resultAsPrinted("%.3f", r.e4MeV));
}
