// Page 24 ("GamSpeed"): Weisskopf estimates of gamma-ray half-lives and global B(E2).
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/transitionrates.h"
#include "forms/pages/gamspeed24.h"

#include <array>

// Each of Z, A and E recomputes the whole page.
void VCalculator::on_Edit24_Z_textChanged(const QString &) { Calculate24(); }
void VCalculator::on_Edit24_A_textChanged(const QString &) { Calculate24(); }
void VCalculator::on_Edit24_E_textChanged(const QString &) { Calculate24(); }

void VCalculator::Calculate24()
{
    const auto &f = page<Ui_GamSpeed24>();
    const double Z = readNumber(f.Edit24_Z);
    const double A = readNumber(f.Edit24_A);
    const double E = readNumber(f.Edit24_E);
    const auto r = physics::gammaHalfLives(Z, A, E);
    // One label per multipole order, e1 at index 0. The array size is tied to
    // physics::MaxMultipoleOrder, so changing that constant needs a matching initializer here.
    const std::array<QLabel *, physics::MaxMultipoleOrder> electric{f.Label24_e1, f.Label24_e2, f.Label24_e3,
                                                                    f.Label24_e4, f.Label24_e5};
    const std::array<QLabel *, physics::MaxMultipoleOrder> magnetic{f.Label24_m1, f.Label24_m2, f.Label24_m3,
                                                                    f.Label24_m4, f.Label24_m5};
    // Every value is printed as %6.2e, for example 1.23e-05, at least six characters wide.
    for (std::size_t l = 0; l < electric.size(); ++l)
        electric[l]->setText(resultAsPrinted("%6.2e", r.electricS[l]));
    for (std::size_t l = 0; l < magnetic.size(); ++l)
        magnetic[l]->setText(resultAsPrinted("%6.2e", r.magneticS[l]));
    // The last three results are single numbers and use the same exponent form as the tables.
    f.Static24_B->setText(resultAsPrinted("%6.2e", r.weisskopfUnitE2b2));
    f.Static24_G->setText(resultAsPrinted("%6.2e", r.bE2UpE2b2));
    f.Static24_T->setText(resultAsPrinted("%6.2e", r.halfLife2PlusS));
}
