// Page 57 ("Z_eff"): the effective atomic number of a compound of up to five elements.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/elements.h"
#include "forms/pages/z_eff57.h"

#include <array>

// The count field and all ten element fields feed the same calculation, and any edit reruns it.
void VCalculator::on_Edit57_N_textChanged(const QString &) { Calculate57(); }
void VCalculator::on_Edit57_Z1_textChanged(const QString &) { Calculate57(); }
void VCalculator::on_Edit57_Z2_textChanged(const QString &) { Calculate57(); }
void VCalculator::on_Edit57_Z3_textChanged(const QString &) { Calculate57(); }
void VCalculator::on_Edit57_Z4_textChanged(const QString &) { Calculate57(); }
void VCalculator::on_Edit57_Z5_textChanged(const QString &) { Calculate57(); }
void VCalculator::on_Edit57_W1_textChanged(const QString &) { Calculate57(); }
void VCalculator::on_Edit57_W2_textChanged(const QString &) { Calculate57(); }
void VCalculator::on_Edit57_W3_textChanged(const QString &) { Calculate57(); }
void VCalculator::on_Edit57_W4_textChanged(const QString &) { Calculate57(); }
void VCalculator::on_Edit57_W5_textChanged(const QString &) { Calculate57(); }

void VCalculator::Calculate57()
{
    const auto &f = page<Ui_Z_eff57>();
    // Rows pair by index, so Z1 goes with W1 and so on, both here and in the arrays passed to
    // effectiveZ.
    const std::array<QLineEdit *, physics::CompoundElements> zFields{f.Edit57_Z1, f.Edit57_Z2, f.Edit57_Z3,
                                                                     f.Edit57_Z4, f.Edit57_Z5};
    const std::array<QLineEdit *, physics::CompoundElements> wFields{f.Edit57_W1, f.Edit57_W2, f.Edit57_W3,
                                                                     f.Edit57_W4, f.Edit57_W5};
    // Both arrays start at zero and are then filled from every field. Hidden rows are read too,
    // holding whatever text they kept.
    std::array<double, physics::CompoundElements> z{}, w{};
    for (std::size_t k = 0; k < z.size(); ++k)
        z[k] = readNumber(zFields[k]);
    for (std::size_t k = 0; k < w.size(); ++k)
        w[k] = readNumber(wFields[k]);
    // The count is passed as typed. The page then relies on effectiveZ for countOutOfRange and
    // elementsUsed rather than on the field.
    const auto r = physics::effectiveZ(readInteger(f.Edit57_N), z, w);
    // The error label only follows the flag; the rows and the result are still updated below it.
    f.Label57_error->setVisible(r.countOutOfRange);
    // Rows beyond the count are hidden and keep their texts; the first always shows.
    for (std::size_t k = 0; k < zFields.size(); ++k) {
        // Row k shows when k is below elementsUsed. For example, elementsUsed = 3 shows rows one
        // to three and hides rows four and five.
        const bool shown = static_cast<int>(k) < r.elementsUsed;
        zFields[k]->setVisible(shown);
        wFields[k]->setVisible(shown);
    }
    // The effective Z is written as %.2f on every run, so 7.456 shows as 7.46.
    f.Label57_Zeff->setText(resultAsPrinted("%.2f", r.zEff));
}
