/*
 * Formats the five E0 electronic factor results into the given labels through resultAsPrinted; the
 * ratios label packs two values into one string, with K/L1 and L2/L1 on either side of a fixed
 * middle 1.
 */
#include "calculators/pages/e0factors.h"
#include "calculators/pages/resulttext.h"

#include <QLabel>

void showE0Factors(const physics::E0ElectronicFactors &f, QLabel *k, QLabel *l1, QLabel *l2, QLabel *ratios,
                   QLabel *kToL1PlusL2)
{
    k->setText(resultAsPrinted("%7.3e", f.kPerS));
    l1->setText(resultAsPrinted("%7.3e", f.l1PerS));
    l2->setText(resultAsPrinted("%7.3e", f.l2PerS));
    ratios->setText(resultAsPrinted("%.2f/1/%6.2e", f.kToL1, f.l2ToL1));
    kToL1PlusL2->setText(resultAsPrinted("%.2f/1", f.kToL1PlusL2));
}
