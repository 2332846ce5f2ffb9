// The report of page 12's curve fit, as the result window shows it.
#pragma once

#include "calculators/physics/curvefit.h"

#include <QString>

#include <vector>

QString curveFitReport(physics::FitScale scale, int order, const std::vector<double> &x, const std::vector<double> &y,
                       double xTest, const physics::PolynomialFit &fit);
