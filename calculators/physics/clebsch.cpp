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

    // The caller knows the division leaves no remainder.
    void divideExactly(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (auto d = digits_.rbegin(); d != digits_.rend(); ++d) {
            const std::uint64_t v = (remainder << 32) | *d;
            *d = static_cast<std::uint32_t>(v / divisor);
            remainder = v % divisor;
        }
        trim();
    }

    friend Natural operator*(const Natural &x, const Natural &y)
    {
        Natural product(0);
        product.digits_.assign(x.digits_.size() + y.digits_.size(), 0);
        for (std::size_t i = 0; i < x.digits_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < y.digits_.size(); ++j) {
                const std::uint64_t v =
                    std::uint64_t(x.digits_[i]) * y.digits_[j] + product.digits_[i + j] + carry;
                product.digits_[i + j] = static_cast<std::uint32_t>(v);
                carry = v >> 32;
            }
            product.digits_[i + y.digits_.size()] = static_cast<std::uint32_t>(carry);
        }
        product.trim();
        return product;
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
            std::int64_t v = std::int64_t(digits_[i]) - (i < y.digits_.size() ? y.digits_[i] : 0) - borrow;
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

Natural binomial(Index n, Index r)
{
    const Index s = std::min(r, n - r);
    Natural c(1);
    for (Index i = 1; i <= s; ++i) {
        c.multiply(static_cast<std::uint32_t>(n - s + i));
        c.divideExactly(static_cast<std::uint32_t>(i));
    }
    return c;
}

struct Coupling {
    Index j1, m1, j2, m2, j3, m3;
    Index a() const { return j1 + j2 - j3; }  // the triangle arguments
    Index b() const { return j1 - j2 + j3; }
    Index c() const { return -j1 + j2 + j3; }
    Index sum() const { return j1 + j2 + j3; }
};

// Term k of the sum is (-1)^k / (k! (a-k)! (j1-m1-k)! (j2+m2-k)! (j3-j2+m1+k)! (j3-j1-m2+k)!).
// The k at which every argument is 0 or more, searched within 0..ClebschMaxIndex:
// an argument falling with k allows k up to its value at k = 0 (none when that
// is negative, ClebschMaxIndex when it lies beyond); a rising one allows k from
// minus its value at k = 0 (from 0 when that is positive; none, an empty
// range, when it lies beyond ClebschMaxIndex).
struct SumRange {
    Index first, last;
};

SumRange sumRange(const Coupling &x)
{
    const auto lastOf = [](Index falling) { return falling < 0 ? -1 : std::min<Index>(falling, ClebschMaxIndex); };
    const auto firstOf = [](Index rising) {
        const Index k = std::max<Index>(0, -rising);
        return k > ClebschMaxIndex ? ClebschMaxIndex + 1 : k;
    };
    return {std::max(firstOf(x.j3 - x.j2 + x.m1), firstOf(x.j3 - x.j1 - x.m2)),
            std::min({lastOf(x.a()), lastOf(x.j1 - x.m1), lastOf(x.j2 + x.m2)})};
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
// floating-point sum, so it is taken exactly: times a! b! c! each term is the
// integer C(a, k) C(b, j1-m1-k) C(c, j2+m2-k). The prefactor has no
// cancellation and comes from logarithms of the factorials.
double racahExact(const Coupling &x, const SumRange &range)
{
    if (x.m1 + x.m2 != x.m3)
        return 0.0;
    const Index a = x.a(), b = x.b(), c = x.c();
    const Index r1 = x.j1 - x.m1, r2 = x.j2 + x.m2;
    Index k = range.first;
    Natural ca = binomial(a, k), cb = binomial(b, r1 - k), cc = binomial(c, r2 - k);
    Natural even(0), odd(0);
    for (;; ++k) {
        (k % 2 == 0 ? even : odd).add(ca * cb * cc);
        if (k == range.last)
            break;
        ca.multiply(static_cast<std::uint32_t>(a - k));
        ca.divideExactly(static_cast<std::uint32_t>(k + 1));
        cb.multiply(static_cast<std::uint32_t>(r1 - k));
        cb.divideExactly(static_cast<std::uint32_t>(b - r1 + k + 1));
        cc.multiply(static_cast<std::uint32_t>(r2 - k));
        cc.divideExactly(static_cast<std::uint32_t>(c - r2 + k + 1));
    }
    const bool negative = even < odd;
    Natural magnitude = negative ? odd : even;
    magnitude.subtract(negative ? even : odd);
    if (magnitude.isZero())
        return 0.0;
    // C = (sum / (a! b! c!)) * sqrt(Q), Q = projections * (2 j3 + 1) a! b! c! / (j1 + j2 + j3 + 1)!.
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
    const double direct = racahDirect(x, range);
    if (std::isfinite(direct))
        return direct;
    // The factorials overflowed; the coefficient itself is at most 1 in magnitude.
    if (x.sum() > ClebschMaxExactSum)
        return std::numeric_limits<double>::quiet_NaN();
    return racahExact(x, range);
}

} // namespace physics
