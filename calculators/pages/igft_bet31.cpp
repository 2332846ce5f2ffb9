// Page 31 ("IgFT_bet"): log f and log ft of allowed beta- transitions.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/logft.h"
#include "forms/pages/igft_bet31.h"

void VCalculator::on_Edit31_Z_textChanged(const QString &) { Calculate31(); }
void VCalculator::on_Edit31_P_textChanged(const QString &) { Calculate31(); }
void VCalculator::on_Edit31_E_textChanged(const QString &) { Calculate31(); }
void VCalculator::on_Edit31_time_textChanged(const QString &) { Calculate31(); }
// Every unit button recomputes. The seconds button needs no mapping, because checkedHalfLifeUnit
// falls back to seconds when the other four are unchecked.
void VCalculator::on_RB31_y_clicked() { Calculate31(); }
void VCalculator::on_RB31_d_clicked() { Calculate31(); }
void VCalculator::on_RB31_h_clicked() { Calculate31(); }
void VCalculator::on_RB31_m_clicked() { Calculate31(); }
void VCalculator::on_RB31_s_clicked() { Calculate31(); }

void VCalculator::Calculate31()
{
    const auto &f = page<Ui_IgFT_bet31>();
    // The argument order is Z, E, P, not the order in which the edits are handled (Z, P, E).
    // Swapping them would feed the energy in as P with no error raised.
    const auto r = physics::betaMinusLogFt(readNumber(f.Edit31_Z), readNumber(f.Edit31_E), readNumber(f.Edit31_P),
                                           readNumber(f.Edit31_time),
                                           checkedHalfLifeUnit(f.RB31_y, f.RB31_d, f.RB31_h, f.RB31_m));
    // The shared helper writes both logarithms and both warnings, the same way as page 32.
    showLogFt(r, f.Label31_f, f.Label31_ft, f.Label31_warn2, f.Label31_warn);
}
