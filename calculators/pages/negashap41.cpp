// Page 41 ("NegaShap"): the shape of an allowed beta- spectrum, tabulated.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/outputtable.h"
#include "calculators/physics/betaspectra.h"
#include "forms/pages/negashap41.h"

void VCalculator::on_Edit41_Z_textChanged(const QString &) { Calculate41(); }
void VCalculator::on_Edit41_E_textChanged(const QString &) { Calculate41(); }
void VCalculator::on_Edit41_N_textChanged(const QString &) { Calculate41(); }

void VCalculator::Calculate41()
{
    const auto &f = page<Ui_NegaShap41>();
    // The channel count is read as an integer. The loop below is bounded by s.channelCount from
    // the result, not by the field directly.
    const auto s = physics::negatronSpectrum(readNumber(f.Edit41_Z), readNumber(f.Edit41_E), readInteger(f.Edit41_N));
    QString text = QStringLiteral(" Channel energy            Counts channel\r\n"
                                  "_____(keV)________________________________\r\n");
    // Rows come from the first channelCount entries, and the element access is unchecked. A count
    // of zero or less leaves only the two header lines.
    for (int k = 0; k < s.channelCount; ++k) {
        const auto &c = s.channels[static_cast<std::size_t>(k)];
        // The fixed %8.2f widths keep the energies and counts in columns under the header.
        text += QString::asprintf(" E =%8.2f keV           N(E) =%8.2f\n", c.energyKeV, c.counts);
    }
    // showTable replaces the browser's whole text with one layout and scrolls back to the first
    // rows.
    showTable(f.Memo41_2, text);
}
