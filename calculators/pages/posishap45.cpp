// Page 45 ("PosiShap"): the shape of an allowed beta+ spectrum, tabulated
// without and with the screening of the Fermi function.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/outputtable.h"
#include "calculators/physics/betaspectra.h"
#include "forms/pages/posishap45.h"

void VCalculator::on_Edit45_Z_textChanged(const QString &) { Calculate45(); }
void VCalculator::on_Edit45_E_textChanged(const QString &) { Calculate45(); }
void VCalculator::on_Edit45_N_textChanged(const QString &) { Calculate45(); }

void VCalculator::Calculate45()
{
    const auto &f = page<Ui_PosiShap45>();
    // The channel count is read as an integer. The rows printed follow s.channelCount from the
    // result.
    const auto s = physics::positronSpectrum(readNumber(f.Edit45_Z), readNumber(f.Edit45_E), readInteger(f.Edit45_N));
    // The header's column positions match the row format below, so the three numbers line up under
    // their titles.
    QString text = QStringLiteral(" Channel energy         No screening        With screening\r\n"
                                  "_____(keV)________________________________________________\r\n");
    for (int k = 0; k < s.channelCount; ++k) {
        const auto &c = s.channels[static_cast<std::size_t>(k)];
        // Each row shows the unscreened and screened counts side by side, both as %8.2f, and ends
        // in \r\n like the header. A count of zero or less leaves only the header.
        text += QString::asprintf(" E = %8.2f keV       N(E) = %8.2f      N(E)scr = %8.2f\r\n", c.energyKeV, c.counts,
                                  c.screenedCounts);
    }
    // showTable swaps the whole text in one layout and puts the first rows in view.
    showTable(f.Memo45_2, text);
}
