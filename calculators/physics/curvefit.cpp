/*
 * Fits a polynomial by least squares to points mapped into a chosen scale, then evaluates it.
 * fitPolynomial takes the logarithms the scale asks for, builds the normal equations, reorders
 * rows by pivot size, and solves by Crout's decomposition and back substitution. It then maps the
 * fitted values back to Y and reports percentage differences. The logarithms here accept any
 * argument, so fitArgumentsPositive is the check to run before fitting; fittedValue reuses the
 * returned coefficients in the same scale.
 */
#include "calculators/physics/curvefit.h"

#include <cmath>
#include <utility>

namespace physics {

namespace {
// LogLog takes logarithms of both coordinates, LogX only of X, LogY only of Y.
bool logOfX(FitScale s) { return s == FitScale::LogX || s == FitScale::LogLog; }
bool logOfY(FitScale s) { return s == FitScale::LogLog || s == FitScale::LogY; }

// t^0 ... t^(count-1) by repeated multiplication (t^0 = 1, also for t = 0).
std::vector<double> powers(double t, int count)
{
    std::vector<double> p(static_cast<std::size_t>(count));
    double value = 1.0;
    for (double &e : p) {
        e = value;
        value *= t;
    }
    return p;
}

// Sum of c[i] t^i; an empty c gives 0.
double polynomial(const std::vector<double> &c, double t)
{
    const std::vector<double> p = powers(t, static_cast<int>(c.size()));
    double sum = 0.0;
    for (std::size_t i = 0; i < c.size(); ++i)
        sum += p[i] * c[i];
    return sum;
}
} // namespace

// Stops at the first non-positive argument the scale would take the logarithm of; with no points
// it returns true.
bool fitArgumentsPositive(FitScale scale, const std::vector<double> &x, const std::vector<double> &y)
{
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (logOfX(scale) && !(x[k] > 0.0))
            return false;
        if (logOfY(scale) && !(y[k] > 0.0))
            return false;
    }
    return true;
}

PolynomialFit fitPolynomial(FitScale scale, int order, const std::vector<double> &x, const std::vector<double> &y)
{
    const int m = order + 1;
    const std::size_t n = x.size();
    std::vector<double> u(n), v(n);
    for (std::size_t k = 0; k < n; ++k) {
        u[k] = logOfX(scale) ? std::log(x[k]) : x[k];
        v[k] = logOfY(scale) ? std::log(y[k]) : y[k];
    }

    // Normal equations: A[i][j] = sum u^j u^i, A[i][m] = sum u^i v.
    std::vector<std::vector<double>> a(m, std::vector<double>(m + 1, 0.0));
    // Each point adds the outer product of its powers; for order 0 the matrix is [n | sum v], so
    // c0 comes out as the mean of v.
    for (std::size_t k = 0; k < n; ++k) {
        const std::vector<double> p = powers(u[k], m);
        for (int i = 0; i < m; ++i) {
            for (int j = 0; j < m; ++j)
                a[i][j] += p[j] * p[i];
            a[i][m] += p[i] * v[k];
        }
    }

    // Rows ordered by the largest entry in their column (the last row wins a tie).
    for (int p = 0; p < m; ++p) {
        // One pass before the decomposition; rows are not reordered again as elimination proceeds.
        int best = p;
        for (int r = p; r < m; ++r) {
            if (std::fabs(a[r][p]) >= std::fabs(a[best][p]))
                best = r;
        }
        if (best != p)
            std::swap(a[p], a[best]);
    }

    // Crout's decomposition, the right-hand side carried along as column m.
    for (int l = 1; l <= m; ++l)
        a[0][l] /= a[0][0];
    for (int j = 1; j < m; ++j) {
        for (int i = j; i < m; ++i) {
            double sum = 0.0;
            for (int k = 0; k < j; ++k)
                sum += a[i][k] * a[k][j];
            a[i][j] -= sum;
        }
        for (int l = j + 1; l <= m; ++l) {
            // Zeroing runs through column m too, so back substitution gives this coefficient
            // exactly 0.
            if (a[j][j] == 0.0) {
                a[j][l] = 0.0;
                continue;
            }
            double sum = 0.0;
            for (int k = 0; k < j; ++k)
                sum += a[j][k] * a[k][l];
            a[j][l] = (a[j][l] - sum) / a[j][j];
        }
    }

    PolynomialFit fit;
    auto &c = fit.coefficients;
    c.assign(m, 0.0);
    // With a unit diagonal the last unknown is its transformed right-hand side; the others follow
    // upwards.
    c[m - 1] = a[m - 1][m];
    for (int i = m - 2; i >= 0; --i) {
        double sum = 0.0;
        for (int k = i + 1; k < m; ++k)
            sum += a[i][k] * c[k];
        c[i] = a[i][m] - sum;
    }

    double squares = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        double yc = polynomial(c, u[k]);
        // In the log-Y scales the comparison is made in Y itself, so differences are relative to
        // the measured Y.
        if (logOfY(scale))
            yc = std::exp(yc);
        const double d = y[k] == 0.0 ? 0.0 : (y[k] - yc) / y[k] * 100.0;
        fit.calculated.push_back(yc);
        fit.differencePercent.push_back(d);
        squares += d * d;
    }
    fit.rmsPercent = std::sqrt(squares / static_cast<double>(n));
    return fit;
}

double fittedValue(FitScale scale, const std::vector<double> &coefficients, double x)
{
    // The coefficients must come from fitPolynomial with the same scale; the log-X scales need x
    // above 0.
    const double value = polynomial(coefficients, logOfX(scale) ? std::log(x) : x);
    return logOfY(scale) ? std::exp(value) : value;
}

} // namespace physics
