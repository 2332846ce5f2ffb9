// Pages 42 and 43 show E0 electronic factors alike: three factors and two ratios.
#pragma once

#include "calculators/physics/monopole.h"

class QLabel;

// Writes Omega(K), Omega(L1), Omega(L2) ("%7.3e"), K/L1/L2 ("%.2f/1/%6.2e") and
// K/(L1 + L2) ("%.2f/1") into the page's five result labels, in this order.
void showE0Factors(const physics::E0ElectronicFactors &f, QLabel *k, QLabel *l1, QLabel *l2, QLabel *ratios,
                   QLabel *kToL1PlusL2);
