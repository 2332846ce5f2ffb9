// Page 47 ("Qvalues"): the Q value of a reaction from atomic masses.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/reactions.h"
#include "forms/pages/qvalues47.h"

// Any of the six mass fields or the count field recomputes Q.
void VCalculator::on_Edit47_1_textChanged(const QString &) { Calculate47(); }
void VCalculator::on_Edit47_2_textChanged(const QString &) { Calculate47(); }
void VCalculator::on_Edit47_3_textChanged(const QString &) { Calculate47(); }
void VCalculator::on_Edit47_4_textChanged(const QString &) { Calculate47(); }
void VCalculator::on_Edit47_5_textChanged(const QString &) { Calculate47(); }
void VCalculator::on_Edit47_6_textChanged(const QString &) { Calculate47(); }
void VCalculator::on_Edit47_N_textChanged(const QString &) { Calculate47(); }

void VCalculator::Calculate47()
{
    const auto &f = page<Ui_Qvalues47>();
    const double m1 = readNumber(f.Edit47_1);
    const double m2 = readNumber(f.Edit47_2);
    // All four exit fields are read whatever the count, including hidden ones that still hold old
    // text. qValue receives the count and decides how many of them it uses.
    const std::array<double, physics::MaxExitParticles> exit{readNumber(f.Edit47_3), readNumber(f.Edit47_4),
                                                             readNumber(f.Edit47_5), readNumber(f.Edit47_6)};
    // Visibility follows r.exitParticles, the count as qValue settled it, and not the raw field.
    // So a count field that qValue corrects still shows a consistent set of rows.
    const auto r = physics::qValue(m1, m2, exit, readInteger(f.Edit47_N));
    // The fields of the second to fourth product follow the count; hidden ones keep their text.
    f.Edit47_4->setVisible(r.exitParticles > 1);
    // Edit47_3 is never hidden. For example, r.exitParticles = 3 shows the fields of products two
    // and three with their labels and hides the fourth pair.
    f.Label47_6->setVisible(r.exitParticles > 1);
    f.Edit47_5->setVisible(r.exitParticles > 2);
    f.Label47_7->setVisible(r.exitParticles > 2);
    f.Edit47_6->setVisible(r.exitParticles > 3);
    f.Label47_8->setVisible(r.exitParticles > 3);
    // Q is shown as %.4f, so 17.58934 shows as 17.5893.
    f.Label47_Q->setText(resultAsPrinted("%.4f", r.qMeV));
}
