// Page 38 ("Metag"): fissility and fission half-life of shape isomers.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/fission.h"
#include "forms/pages/metag38.h"

#include <array>

// Each edit of Z or A recomputes all three results from both fields as they stand, so there is no
// separate step to start the calculation.
void VCalculator::on_Edit38_Z_textChanged(const QString &) { Calculate38(); }
void VCalculator::on_Edit38_A_textChanged(const QString &) { Calculate38(); }

void VCalculator::Calculate38()
{
    // The array is indexed by r.parity cast to an index, so that value must lie in 0 to 2. The
    // words are in the order even-even, mixed, odd-odd.
    static constexpr std::array<const char *, 3> parityWords{"even-even", "odd-even or even-odd", "odd-odd"};
    const auto &f = page<Ui_Metag38>();
    const int Z = readInteger(f.Edit38_Z);
    const int A = readInteger(f.Edit38_A);
    const auto r = physics::shapeIsomerFission(Z, A);
    f.Label38_odd->setText(QString::fromLatin1(parityWords[static_cast<std::size_t>(r.parity)]));
    // Fissility is written as %.3f and the half-life as %.3g. A non-finite value shows as "nan" or
    // "inf", as printf writes it.
    f.Label38_fiss_4->setText(resultAsPrinted("%.3f", r.fissility));
    f.Label38_T->setText(resultAsPrinted("%.3g", r.halfLifeS));
}
