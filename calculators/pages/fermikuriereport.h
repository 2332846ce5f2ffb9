// The report of a Fermi-Kurie page, as the result window shows it.
#pragma once

#include "calculators/physics/betaspectra.h"

#include <QString>

#include <vector>

QString fermiKurieReport(physics::KurieSpectrum spectrum, const std::vector<physics::KurieRow> &rows);
