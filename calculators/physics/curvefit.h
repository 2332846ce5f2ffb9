// Least-squares fit of a polynomial to points (X, Y) in one of four scales
// (after T.E. Shoup's polynomial fitting procedure, 1983).
#pragma once

#include <vector>

namespace physics {

// The scales: the polynomial P is fitted to (u, v).
enum class FitScale {
    Linear = 1, // Y = P(X)
    LogX = 2,   // Y = P(ln X)
    LogLog = 3, // Y = exp(P(ln X))
    LogY = 4    // Y = exp(P(X))
};

// True when every logarithm the scale takes has a positive argument.
bool fitArgumentsPositive(FitScale scale, const std::vector<double> &x, const std::vector<double> &y);

struct PolynomialFit {
    std::vector<double> coefficients;      // c0 ... c(order)
    std::vector<double> calculated;        // Y of the fit at each point
    std::vector<double> differencePercent; // (Y - Yfit) / Y x 100, 0 where Y is 0
    double rmsPercent = 0.0;               // root mean square of the differences
};

// Fits a polynomial of the given order (0 or more) to the points; x and y have
// the same, non-zero length and the scale's logarithms have positive arguments.
// Normal equations, rows ordered by the largest pivot, Crout's decomposition
// and back substitution; an exactly zero pivot drops its coefficient (0).
PolynomialFit fitPolynomial(FitScale scale, int order, const std::vector<double> &x, const std::vector<double> &y);

// The fitted function at x.
double fittedValue(FitScale scale, const std::vector<double> &coefficients, double x);

} // namespace physics
