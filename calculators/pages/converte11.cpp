// Page 11 ("ConvertE"): electron energy, momentum and velocity units.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/electrons.h"

#include <QLineEdit>
#include <QRadioButton>

// Shared by RB11_Click and Calculate11: the index, 0 to 9, of the field used as input; it starts
// at 0, the first unit.
int RBindex11 = 0;

// The checked unit's field is the input, the nine others show it converted.

void VCalculator::on_RB11_1_clicked() { RB11_Click(0); }
// Each button passes its zero-based index, so RB11_10 gives 9.
void VCalculator::on_RB11_2_clicked() { RB11_Click(1); }
void VCalculator::on_RB11_3_clicked() { RB11_Click(2); }
void VCalculator::on_RB11_4_clicked() { RB11_Click(3); }
void VCalculator::on_RB11_5_clicked() { RB11_Click(4); }
void VCalculator::on_RB11_6_clicked() { RB11_Click(5); }
void VCalculator::on_RB11_7_clicked() { RB11_Click(6); }
void VCalculator::on_RB11_8_clicked() { RB11_Click(7); }
void VCalculator::on_RB11_9_clicked() { RB11_Click(8); }
void VCalculator::on_RB11_10_clicked() { RB11_Click(9); }
// Every field's change reruns Calculate11, including the read-only ones that Calculate11 writes
// itself.
void VCalculator::on_Edit11_1_textChanged(const QString &) { Calculate11(); }
void VCalculator::on_Edit11_2_textChanged(const QString &) { Calculate11(); }
void VCalculator::on_Edit11_3_textChanged(const QString &) { Calculate11(); }
void VCalculator::on_Edit11_4_textChanged(const QString &) { Calculate11(); }
void VCalculator::on_Edit11_5_textChanged(const QString &) { Calculate11(); }
void VCalculator::on_Edit11_6_textChanged(const QString &) { Calculate11(); }
void VCalculator::on_Edit11_7_textChanged(const QString &) { Calculate11(); }
void VCalculator::on_Edit11_8_textChanged(const QString &) { Calculate11(); }
void VCalculator::on_Edit11_9_textChanged(const QString &) { Calculate11(); }
void VCalculator::on_Edit11_10_textChanged(const QString &) { Calculate11(); }

void VCalculator::RB11_Click(int RBindex)
{
    // All fields are made read-only first and only the clicked one is made writable again, while
    // every other button is unchecked here, so the ten buttons act as one exclusive group.
    for (int i = 0; i < 10; ++i) {
        Edit11_list[i]->setReadOnly(true);
        if (i == RBindex) {
            if (RB11_list[i]->isChecked()) {
                Edit11_list[i]->setReadOnly(false);
                // If the clicked button is not checked, RBindex11 keeps its earlier value, yet
                // that earlier field was just made read-only too.
                RBindex11 = i;
            }
        } else {
            RB11_list[i]->setChecked(false);
        }
    }
    // Keeps the index within the ten entries of Edit11_list before Calculate11 indexes with it.
    if (RBindex11 >= 10)
        RBindex11 = 0;
    Calculate11();
}

void VCalculator::Calculate11()
{
    // The cast and values[i] tie field i to unit i, so the order of Edit11_list must match the
    // order of physics::ElectronUnit.
    const auto values = physics::convertElectron(static_cast<physics::ElectronUnit>(RBindex11),
                                                 readNumber(Edit11_list[RBindex11]));
    // Each write re-enters here through textChanged; the nested run writes the
    // same texts, which emit nothing more.
    for (int i = 0; i < 10; ++i) {
        // The input field is skipped, so the text being typed is never overwritten.
        if (i != RBindex11)
            Edit11_list[i]->setText(resultAsPrinted("%.6g", values[static_cast<std::size_t>(i)]));
    }
}
