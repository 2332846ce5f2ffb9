// Page 16 ("Elem"): electron binding and K X-ray energies of an element.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/atoms.h"
#include "forms/pages/elem16.h"

// The page's calculation.
void VCalculator::on_Edit16_Z_textChanged(const QString &)
{
    // This slot is the page's whole calculation: each change of Z recomputes the binding energies,
    // the K X-ray lines and the K fluorescence yield.
    const auto &f = page<Ui_Elem16>();
    const auto r = physics::atomicEnergies(readNumber(f.Edit16_Z));
    // The two warnings follow two separate flags; every one of the eight values, the yield
    // included, uses "%.2f".
    f.Label16_war2->setVisible(r.uncertainBelow7);
    f.Label16_war1->setVisible(r.uncertainBelow15);
    writeResultsAsPrinted("%.2f", {{f.Static16_01, r.bindingKKeV},
                                  {f.Static16_02, r.kAlpha1KeV},
                                  {f.Static16_03, r.kAlpha2KeV},
                                  {f.Static16_04, r.kBeta1KeV},
                                  {f.Static16_05, r.fluorescenceYieldK},
                                  {f.Static16_06, r.bindingL1KeV},
                                  {f.Static16_07, r.bindingL2KeV},
                                  {f.Static16_08, r.bindingL3KeV}});
}
