// Page 53 ("SolidAng"): the solid angle between two cones, or of a disc on axis.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/solidangle.h"
#include "forms/pages/solidang53.h"

void VCalculator::on_RB53_Angles_clicked()
{
    // The other button's check is cleared here in code. getRBindex53 then sets which fields are
    // enabled and computes with the chosen method.
    page<Ui_SolidAng53>().RB53_Distance->setChecked(false);
    getRBindex53();
}

void VCalculator::on_RB53_Distance_clicked()
{
    page<Ui_SolidAng53>().RB53_Angles->setChecked(false);
    getRBindex53();
}

// Edits of A1 and A2 go to the cone method, and edits of Dist and Diameter go to the disc. Each
// handler returns at once when its method is not the chosen one.
void VCalculator::on_Edit53_A1_textChanged(const QString &) { Edit53_A1Change(); }
void VCalculator::on_Edit53_A2_textChanged(const QString &) { Edit53_A1Change(); }
void VCalculator::on_Edit53_Dist_textChanged(const QString &) { Edit53_DistChange(); }
void VCalculator::on_Edit53_Diameter_textChanged(const QString &) { Edit53_DistChange(); }

// The chosen method's fields are enabled, the other's disabled, and the
// chosen method computes.
void VCalculator::getRBindex53()
{
    const auto &f = page<Ui_SolidAng53>();
    // Only RB53_Distance decides the method. When it is unchecked the cones are used, even if
    // neither button is checked.
    const bool distance = f.RB53_Distance->isChecked();
    f.Edit53_A2->setEnabled(!distance);
    f.Edit53_A1->setEnabled(!distance);
    f.Edit53_Dist->setEnabled(distance);
    f.Edit53_Diameter->setEnabled(distance);
    if (distance)
        Edit53_DistChange();
    else
        Edit53_A1Change();
}

void VCalculator::Edit53_A1Change()
{
    const auto &f = page<Ui_SolidAng53>();
    // Without this guard, typing an angle while the disc is chosen would overwrite the disc's
    // result in the shared labels.
    if (f.RB53_Distance->isChecked())
        return;
    const auto r = physics::solidAngleBetweenCones(readNumber(f.Edit53_A1), readNumber(f.Edit53_A2));
    // The cone result keeps five significant digits and the disc result three, both padded to
    // width 7. For example, 12.3456 shows as " 12.346" here and as "   12.3" for the disc.
    f.Label53_SA->setText(resultAsPrinted("%7.5g", r.milliSteradian));
    f.Label53_P->setText(resultAsPrinted("%.2f", r.percentOfSphere));
}

void VCalculator::Edit53_DistChange()
{
    const auto &f = page<Ui_SolidAng53>();
    if (!f.RB53_Distance->isChecked())
        return;
    const auto r = physics::solidAngleOfDisc(readNumber(f.Edit53_Dist), readNumber(f.Edit53_Diameter));
    f.Label53_SA->setText(resultAsPrinted("%7.3g", r.milliSteradian));
    f.Label53_P->setText(resultAsPrinted("%.2f", r.percentOfSphere));
}

int VCalculator::getIndex53()
{
    // This uses the same test as getRBindex53: 1 when the disc method is checked, 0 otherwise.
    return page<Ui_SolidAng53>().RB53_Distance->isChecked() ? 1 : 0;
}
