// Page 32 ("IgFT_EcB"): log f and log ft of allowed electron-capture and beta+ transitions.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/logft.h"
#include "forms/pages/igft_ecb32.h"

void VCalculator::on_Edit32_Z_textChanged(const QString &) { Calculate32(); }
void VCalculator::on_Edit32_P_textChanged(const QString &) { Calculate32(); }
void VCalculator::on_Edit32_E_textChanged(const QString &) { Calculate32(); }
void VCalculator::on_Edit32_time_textChanged(const QString &) { Calculate32(); }
void VCalculator::on_RB32_y_clicked() { Calculate32(); }
void VCalculator::on_RB32_d_clicked() { Calculate32(); }
void VCalculator::on_RB32_h_clicked() { Calculate32(); }
void VCalculator::on_RB32_m_clicked() { Calculate32(); }
void VCalculator::on_RB32_s_clicked() { Calculate32(); }

void VCalculator::Calculate32()
{
    const auto &f = page<Ui_IgFT_EcB32>();
    const auto r = physics::captureLogFt(readNumber(f.Edit32_Z), readNumber(f.Edit32_E), readNumber(f.Edit32_P),
                                         readNumber(f.Edit32_time),
                                         checkedHalfLifeUnit(f.RB32_y, f.RB32_d, f.RB32_h, f.RB32_m));
    // Below Z = 10 and 1400 keV log f comes from a correction of the Z = 10 row.
    f.Label32_warn3->setVisible(r.lowZCorrected);
    showLogFt(r, f.Label32_f, f.Label32_ft, f.Label32_warn2, f.Label32_warn);
}
