// Page 54 ("TargHeat"): heating of a target foil by the beam.
#include "app/vcalculator.h"
#include "calculators/windows/form_c54.h"
#include "calculators/windows/tablewindow.h"

// A new window with the table of target materials on every click.
void VCalculator::on_Button54_table_clicked()
{
    tablewindow::open<Ui_Form_c54>();
}
