#include "calculators/physics/clebsch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace physics {

namespace {

// Index arithmetic in 64 bits: sums of three int angular momenta do not fit an int.
using Index = std::int64_t;

// n! as the plain product 1 * 2 * ... * n in double precision; 170! is the
// largest finite one.
constexpr int LargestFiniteFactorial = 170;
constexpr std::array<double, LargestFiniteFactorial + 1> makeFactorials()
{
    std::array<double, LargestFiniteFactorial + 1> f{};
    f[0] = 1.0;
    for (int n = 1; n <= LargestFiniteFactorial; ++n)
        f[static_cast<std::size_t>(n)] = f[static_cast<std::size_t>(n - 1)] * n;
    return f;
}
constexpr auto Factorials = makeFactorials();

// The factorial of a negative number is an empty product, 1.
double factorial(Index n)
{
    if (n < 0)
        return 1.0;
    if (n > LargestFiniteFactorial)
        return std::numeric_limits<double>::infinity();
    return Factorials[static_cast<std::size_t>(n)];
}

// ln n! for 0 <= n <= ClebschMaxExactSum + 1, the largest argument of an exact
// sum's prefactor; computed once.
long double lnFactorial(Index n)
{
    static const auto table = [] {
        std::array<long double, ClebschMaxExactSum + 2> t{};
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = std::lgamma(static_cast<long double>(i) + 1.0L);
        return t;
    }();
    return table[static_cast<std::size_t>(n)];
}

// The primes up to ClebschMaxExactSum, found once.
const std::vector<std::uint32_t> &primes()
{
    static const auto list = [] {
        std::vector<bool> composite(ClebschMaxExactSum + 1, false);
        std::vector<std::uint32_t> p;
        for (std::uint32_t n = 2; n <= ClebschMaxExactSum; ++n) {
            if (composite[n])
                continue;
            p.push_back(n);
            for (std::uint32_t m = n * n; m <= ClebschMaxExactSum; m += n)
                composite[m] = true;
        }
        return p;
    }();
    return list;
}

// A natural number of any size in 32-bit digits, the least significant first;
// just what the exact sum needs.
class Natural
{
public:
    explicit Natural(std::uint32_t value) : digits_{value} {}

    bool isZero() const { return digits_.size() == 1 && digits_[0] == 0; }

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &d : digits_) {
            const std::uint64_t v = std::uint64_t(d) * factor + carry;
            d = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        if (carry != 0)
            digits_.push_back(static_cast<std::uint32_t>(carry));
        trim();
    }

    // Division that the caller knows to leave no remainder: the powers of two
    // by shifting, the odd rest by multiplying with its inverse modulo 2^32
    // from the lowest digit up (no hardware division).
    void divideExactly(std::uint32_t divisor)
    {
        int shift = 0;
        while ((divisor & 1u) == 0) {
            divisor >>= 1;
            ++shift;
        }
        if (shift > 0) {
            for (std::size_t i = 0; i < digits_.size(); ++i) {
                const std::uint32_t high = i + 1 < digits_.size() ? digits_[i + 1] : 0;
                digits_[i] = (digits_[i] >> shift) | static_cast<std::uint32_t>(std::uint64_t(high) << (32 - shift));
            }
        }
        if (divisor != 1) {
            std::uint32_t inverse = divisor; // right in 3 bits; each step doubles them
            for (int i = 0; i < 4; ++i)
                inverse *= 2u - divisor * inverse;
            std::uint32_t borrow = 0;
            for (std::uint32_t &d : digits_) {
                const std::uint32_t under = d < borrow ? 1u : 0u;
                const std::uint32_t q = (d - borrow) * inverse;
                d = q;
                borrow = static_cast<std::uint32_t>((std::uint64_t(q) * divisor) >> 32) + under;
            }
        }
        trim();
    }

    void add(const Natural &y)
    {
        digits_.resize(std::max(digits_.size(), y.digits_.size()) + 1, 0);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < digits_.size(); ++i) {
            const std::uint64_t v = std::uint64_t(digits_[i]) + (i < y.digits_.size() ? y.digits_[i] : 0) + carry;
            digits_[i] = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        trim();
    }

    // *this - y for y <= *this.
    void subtract(const Natural &y)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < digits_.size(); ++i) {
            const std::int64_t v = std::int64_t(digits_[i]) - (i < y.digits_.size() ? y.digits_[i] : 0) - borrow;
            borrow = v < 0 ? 1 : 0;
            digits_[i] = static_cast<std::uint32_t>(v + (borrow << 32));
        }
        trim();
    }

    friend bool operator<(const Natural &x, const Natural &y)
    {
        if (x.digits_.size() != y.digits_.size())
            return x.digits_.size() < y.digits_.size();
        return std::lexicographical_compare(x.digits_.rbegin(), x.digits_.rend(), y.digits_.rbegin(),
                                            y.digits_.rend());
    }

    // ln of a positive number, from its three leading digits.
    long double log() const
    {
        const std::size_t n = digits_.size();
        long double leading = 0.0L;
        const std::size_t used = std::min<std::size_t>(n, 3);
        for (std::size_t i = 0; i < used; ++i)
            leading = leading * 4294967296.0L + digits_[n - 1 - i];
        return std::log(leading) + static_cast<long double>(32 * (n - used)) * std::log(2.0L);
    }

private:
    void trim()
    {
        while (digits_.size() > 1 && digits_.back() == 0)
            digits_.pop_back();
    }

    std::vector<std::uint32_t> digits_;
};

// The exponent of the prime p in n!.
Index primeExponent(Index n, Index p)
{
    Index e = 0;
    for (n /= p; n > 0; n /= p)
        e += n;
    return e;
}

// C(n1, k1) C(n2, k2) C(n3, k3), multiplied together from their prime factors.
Natural binomialProduct(const std::array<std::array<Index, 2>, 3> &binomials)
{
    Natural product(1);
    std::uint64_t pending = 1; // prime powers gathered before they go into the product
    Index largest = 0;
    for (const auto &binomial : binomials)
        largest = std::max(largest, binomial[0]);
    for (const std::uint32_t p : primes()) {
        if (p > largest)
            break;
        Index e = 0;
        for (const auto &[n, k] : binomials)
            e += primeExponent(n, p) - primeExponent(k, p) - primeExponent(n - k, p);
        for (; e > 0; --e) {
            if (pending * p > 0xffffffffu) {
                product.multiply(static_cast<std::uint32_t>(pending));
                pending = 1;
            }
            pending *= p;
        }
    }
    product.multiply(static_cast<std::uint32_t>(pending));
    return product;
}

struct Coupling {
    Index j1, m1, j2, m2, j3, m3;
    Index a() const { return j1 + j2 - j3; } // the triangle arguments
    Index b() const { return j1 - j2 + j3; }
    Index c() const { return -j1 + j2 + j3; }
    Index sum() const { return j1 + j2 + j3; }
};

// Term k of the sum is (-1)^k / (k! (a-k)! (j1-m1-k)! (j2+m2-k)! (j3-j2+m1+k)! (j3-j1-m2+k)!),
// taken where every argument is 0 or more.
struct SumRange {
    Index first, last;
};

SumRange sumRange(const Coupling &x)
{
    return {std::max({Index(0), x.j2 - x.j3 - x.m1, x.j1 - x.j3 + x.m2}),
            std::min({x.a(), x.j1 - x.m1, x.j2 + x.m2})};
}

// Racah's formula as plain products of double factorials, in the order of
// evaluation of the page: the alternating sum S, the triangle part P, then
// Q = (six projection factorials) * P, and C = S * (sqrt(Q) * delta). Past
// 170! the products leave the double range and C comes out infinite or NaN.
double racahDirect(const Coupling &x, const SumRange &range)
{
    double sum = 0.0;
    for (Index k = range.first; k <= range.last; ++k) {
        double product = factorial(x.a() - k) * factorial(x.j1 - x.m1 - k);
        product *= factorial(x.j2 + x.m2 - k);
        product *= factorial(x.j3 - x.j2 + x.m1 + k);
        product *= factorial(x.j3 - x.j1 - x.m2 + k);
        sum += ((k % 2 == 0 ? 1.0 : -1.0) / factorial(k)) / product;
    }
    double triangle = static_cast<double>(2 * x.j3 + 1) * factorial(x.a());
    triangle *= factorial(x.b());
    triangle *= factorial(x.c());
    triangle /= factorial(x.sum() + 1);
    double q = factorial(x.j1 + x.m1) * factorial(x.j1 - x.m1);
    q *= factorial(x.j2 + x.m2);
    q *= factorial(x.j2 - x.m2);
    q *= factorial(x.j3 + x.m3);
    q *= factorial(x.j3 - x.m3);
    q *= triangle;
    const double delta = x.m1 + x.m2 == x.m3 ? 1.0 : 0.0;
    return sum * (std::sqrt(q) * delta);
}

// The same sum for couplings whose factorials overflow. Its terms cancel to
// many orders of magnitude (1e20 and more once J passes 100), beyond any
// floating-point sum, so it is taken exactly: times a! b! c! term k is the
// integer W(k) = C(a, k) C(b, j1-m1-k) C(c, j2+m2-k), and each W is the one
// before times (a-k)(j1-m1-k)(j2+m2-k) / ((k+1)(b-j1+m1+k+1)(c-j2-m2+k+1)),
// divided exactly. The prefactor has no cancellation and comes from
// logarithms of the factorials.
double racahExact(const Coupling &x, const SumRange &range)
{
    if (x.m1 + x.m2 != x.m3)
        return 0.0;
    const Index a = x.a(), b = x.b(), c = x.c();
    const Index r1 = x.j1 - x.m1, r2 = x.j2 + x.m2;
    const auto u32 = [](Index v) { return static_cast<std::uint32_t>(v); };
    Index k = range.first;
    Natural w = binomialProduct({{{a, k}, {b, r1 - k}, {c, r2 - k}}});
    Natural even(0), odd(0);
    for (;; ++k) {
        (k % 2 == 0 ? even : odd).add(w);
        if (k == range.last)
            break;
        // Each factor is at most ClebschMaxExactSum, so two of them fit 32 bits.
        w.multiply(u32((a - k) * (r1 - k)));
        w.multiply(u32(r2 - k));
        w.divideExactly(u32((k + 1) * (b - r1 + k + 1)));
        w.divideExactly(u32(c - r2 + k + 1));
    }
    const bool negative = even < odd;
    Natural magnitude = negative ? odd : even;
    magnitude.subtract(negative ? even : odd);
    if (magnitude.isZero())
        return 0.0;
    // C = (sum / (a! b! c!)) sqrt(Q), Q = projections (2 j3 + 1) a! b! c! / (j1 + j2 + j3 + 1)!.
    const long double lnRootRest = 0.5L * (lnFactorial(x.j1 + x.m1) + lnFactorial(x.j1 - x.m1) +
                                           lnFactorial(x.j2 + x.m2) + lnFactorial(x.j2 - x.m2) +
                                           lnFactorial(x.j3 + x.m3) + lnFactorial(x.j3 - x.m3) +
                                           std::log(static_cast<long double>(2 * x.j3 + 1)) - lnFactorial(a) -
                                           lnFactorial(b) - lnFactorial(c) - lnFactorial(x.sum() + 1));
    const double value = static_cast<double>(std::exp(magnitude.log() + lnRootRest));
    return negative ? -value : value;
}

} // namespace

double clebschGordan(int J1, int M1, int J2, int M2, int J3, int M3)
{
    const auto atLeast0 = [](int v) { return static_cast<Index>(std::max(v, 0)); };
    const Coupling x{atLeast0(J1), atLeast0(M1), atLeast0(J2), atLeast0(M2), atLeast0(J3), atLeast0(M3)};
    const SumRange range = sumRange(x);
    if (range.last < range.first)
        return 0.0;
    // The sum would run past the last index of the range of use.
    if (range.last > ClebschMaxIndex)
        return std::numeric_limits<double>::quiet_NaN();
    const double direct = racahDirect(x, range);
    if (std::isfinite(direct))
        return direct;
    // The factorials overflowed; the coefficient itself is at most 1 in magnitude.
    if (x.sum() > ClebschMaxExactSum)
        return std::numeric_limits<double>::quiet_NaN();
    return racahExact(x, range);
}

} // namespace physics
