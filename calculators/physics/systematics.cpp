/*
 * Evaluates the atomic-weight fit at Z and scales it by the listed correction factor when Z
 * matches one exactly; otherwise the factor stays 1.
 */
#include "calculators/physics/systematics.h"

#include <cmath>

namespace physics {

double MassNumberFit(double Z)
{
    double factor = 1.0;
    for (const MassNumberCorrection &c : MassNumberFitCorrections) {
        if (Z == c.z) {
            factor = c.factor;
            break;
        }
    }
    const double L = std::log(Z);
    const auto &c = MassNumberFitCoefficients;
    return std::exp(((c[2] + c[3] * L) * L + c[1]) * L + c[0]) * factor;
}

} // namespace physics
