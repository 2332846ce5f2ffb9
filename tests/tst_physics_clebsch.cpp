// Clebsch-Gordan coefficients against worked values and against Racah's sum
// taken in exact integer arithmetic, without widgets.
#include "calculators/physics/clebsch.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

QString g6(double v)
{
    return QString::asprintf("%.6g", v);
}

// A natural number in base 10^9 digits, least significant first: enough for an
// exact evaluation written independently of the calculator's.
class Big
{
public:
    explicit Big(std::uint32_t v = 0) : d_{v} {}
    bool isZero() const { return d_.size() == 1 && d_[0] == 0; }
    void mul(std::uint32_t f)
    {
        std::uint64_t carry = 0;
        for (auto &x : d_) {
            const std::uint64_t v = std::uint64_t(x) * f + carry;
            x = std::uint32_t(v % Base);
            carry = v / Base;
        }
        while (carry) {
            d_.push_back(std::uint32_t(carry % Base));
            carry /= Base;
        }
    }
    // Exact division; the remainder must vanish.
    void div(std::uint32_t q)
    {
        std::uint64_t r = 0;
        for (auto it = d_.rbegin(); it != d_.rend(); ++it) {
            const std::uint64_t v = r * Base + *it;
            *it = std::uint32_t(v / q);
            r = v % q;
        }
        QVERIFY2(r == 0, "inexact division");
        trim();
    }
    void add(const Big &o)
    {
        d_.resize(std::max(d_.size(), o.d_.size()) + 1, 0);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < d_.size(); ++i) {
            const std::uint64_t v = d_[i] + (i < o.d_.size() ? o.d_[i] : 0) + carry;
            d_[i] = std::uint32_t(v % Base);
            carry = v / Base;
        }
        trim();
    }
    void sub(const Big &o) // o <= *this
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < d_.size(); ++i) {
            std::int64_t v = std::int64_t(d_[i]) - (i < o.d_.size() ? o.d_[i] : 0) - borrow;
            borrow = v < 0;
            d_[i] = std::uint32_t(v + borrow * std::int64_t(Base));
        }
        trim();
    }
    bool less(const Big &o) const
    {
        if (d_.size() != o.d_.size())
            return d_.size() < o.d_.size();
        for (std::size_t i = d_.size(); i-- > 0;)
            if (d_[i] != o.d_[i])
                return d_[i] < o.d_[i];
        return false;
    }
    // Natural logarithm, from the three leading digits.
    double ln() const
    {
        const std::size_t n = d_.size(), used = std::min<std::size_t>(n, 3);
        long double lead = 0;
        for (std::size_t i = 0; i < used; ++i)
            lead = lead * Base + d_[n - 1 - i];
        return double(std::log(lead) + (n - used) * 9 * std::log(10.0L));
    }

private:
    static constexpr std::uint64_t Base = 1000000000;
    void trim()
    {
        while (d_.size() > 1 && d_.back() == 0)
            d_.pop_back();
    }
    std::vector<std::uint32_t> d_;
};

Big bigFactorial(long long n)
{
    Big f(1);
    for (long long i = 2; i <= n; ++i)
        f.mul(std::uint32_t(i));
    return f;
}

// (J1 M1 J2 M2 | J3 M3) for non-negative arguments from Racah's formula over
// its whole range: times N! = (J1 + J2 + J3)! each term becomes the multinomial
// coefficient N! / (k! (a-k)! ...), whose six arguments add up to N, so the sum
// is an exact integer X and C = X sqrt(Q) / N!.
double exactClebsch(long long j1, long long m1, long long j2, long long m2, long long j3, long long m3)
{
    if (m1 + m2 != m3 || m1 > j1 || m2 > j2 || m3 > j3 || j3 > j1 + j2 || j1 > j2 + j3 || j2 > j1 + j3)
        return 0.0;
    const long long n = j1 + j2 + j3;
    const long long kmin = std::max({0LL, j2 - j3 - m1, j1 - j3 + m2});
    const long long kmax = std::min({j1 + j2 - j3, j1 - m1, j2 + m2});
    // The first multinomial, one part after the other.
    const long long first[6] = {kmin, j1 + j2 - j3 - kmin, j1 - m1 - kmin, j2 + m2 - kmin, j3 - j2 + m1 + kmin,
                                j3 - j1 - m2 + kmin};
    Big term(1);
    long long total = 0;
    for (long long part : first) {
        for (long long i = 1; i <= part; ++i) {
            term.mul(std::uint32_t(total + i));
            term.div(std::uint32_t(i));
        }
        total += part;
    }
    Big even, odd;
    for (long long k = kmin;; ++k) {
        (k % 2 == 0 ? even : odd).add(term);
        if (k == kmax)
            break;
        // From k to k + 1: three parts lose one, k and the two rising ones gain one.
        for (long long f : {j1 + j2 - j3 - k, j1 - m1 - k, j2 + m2 - k})
            term.mul(std::uint32_t(f));
        for (long long q : {k + 1, j3 - j2 + m1 + k + 1, j3 - j1 - m2 + k + 1})
            term.div(std::uint32_t(q));
    }
    const bool negative = even.less(odd);
    Big x = negative ? odd : even;
    x.sub(negative ? even : odd);
    if (x.isZero())
        return 0.0;
    double lnQ = std::log(double(2 * j3 + 1));
    for (long long f : {j1 + m1, j1 - m1, j2 + m2, j2 - m2, j3 + m3, j3 - m3, j1 + j2 - j3, j1 - j2 + j3, -j1 + j2 + j3})
        lnQ += bigFactorial(f).ln();
    lnQ -= bigFactorial(n + 1).ln();
    const double c = std::exp(x.ln() + 0.5 * lnQ - bigFactorial(n).ln());
    return negative ? -c : c;
}

struct Coupling {
    int j1, m1, j2, m2, j3, m3;
};

} // namespace

Q_DECLARE_METATYPE(Coupling)

class ClebschTest : public QObject
{
    Q_OBJECT

private slots:
    void worked_data();
    void worked();
    void againstExactSums_data();
    void againstExactSums();
    void exactCheckerKnowsClosedForms();
    void completenessOverJ3();
    void largestArguments();
};

void ClebschTest::worked_data()
{
    QTest::addColumn<Coupling>("c");
    QTest::addColumn<QString>("text");
    QTest::newRow("defaults, k from 25 to 30") << Coupling{45, 15, 40, 15, 35, 30} << "-0.0236808";
    QTest::newRow("all zero") << Coupling{0, 0, 0, 0, 0, 0} << "1";
    QTest::newRow("(1 1 1 0 | 1 1)") << Coupling{1, 1, 1, 0, 1, 1} << "0.707107";
    QTest::newRow("(1 1 1 1 | 2 2)") << Coupling{1, 1, 1, 1, 2, 2} << "1";
    QTest::newRow("(1 0 1 0 | 0 0)") << Coupling{1, 0, 1, 0, 0, 0} << "-0.57735";
    QTest::newRow("(2 1 1 0 | 1 1)") << Coupling{2, 1, 1, 0, 1, 1} << "-0.547723";
    QTest::newRow("(2 0 2 0 | 2 0)") << Coupling{2, 0, 2, 0, 2, 0} << "-0.534522";
    QTest::newRow("(2 0 2 0 | 4 0)") << Coupling{2, 0, 2, 0, 4, 0} << "0.717137";
    QTest::newRow("(1 0 1 0 | 1 0): two terms cancel") << Coupling{1, 0, 1, 0, 1, 0} << "0";
    QTest::newRow("defaults with M3 31: delta 0") << Coupling{45, 15, 40, 15, 35, 31} << "0";
    QTest::newRow("J3 above J1 + J2") << Coupling{1, 0, 1, 0, 3, 0} << "0";
    QTest::newRow("M1 above J1") << Coupling{1, 2, 1, 0, 2, 2} << "0";
    QTest::newRow("M2 above J2") << Coupling{2, 0, 1, 2, 2, 2} << "0";
    QTest::newRow("M3 above J3") << Coupling{2, 2, 2, 2, 3, 4} << "0";
    QTest::newRow("negative M1 counts as 0: (1 0 1 1 | 0 0)") << Coupling{1, -1, 1, 1, 0, 0} << "0";
    QTest::newRow("negative M2 and M3 count as 0") << Coupling{1, 1, 1, -1, 1, -5} << "0";
    QTest::newRow("negative J counts as 0") << Coupling{-3, 0, 0, 0, 0, 0} << "1";
    // The plain factorial products overflow; the coefficient keeps its value.
    QTest::newRow("J1 46, projection factorials overflow") << Coupling{46, 15, 40, 15, 35, 30} << "-0.0764709";
    QTest::newRow("(44 0 44 0 | 44 0), 133! overflows") << Coupling{44, 0, 44, 0, 44, 0} << "0.128521";
    QTest::newRow("57, 57, 57, projections 0: odd sum") << Coupling{57, 0, 57, 0, 57, 0} << "0";
    QTest::newRow("overflow with delta 0") << Coupling{46, 15, 40, 15, 35, 29} << "0";
    // J1 + J2 - J3 = 100 fills all 101 entries with no negative one.
    QTest::newRow("(50 0 50 0 | 0 0), last index 100") << Coupling{50, 0, 50, 0, 0, 0} << "0.0995037";
    QTest::newRow("(100 0 100 0 | 0 0), the sum ends at 100") << Coupling{100, 0, 100, 0, 0, 0} << "0.0705346";
    QTest::newRow("rising argument below -100: empty") << Coupling{0, 0, 150, 0, 30, 0} << "0";
    // J1 + J2 - J3, J1 - M1 and J2 + M2 all above 100: the sum would run past k = 100.
    QTest::newRow("(150 0 150 0 | 0 0): sum past 100") << Coupling{150, 0, 150, 0, 0, 0} << "nan";
    QTest::newRow("(334 0 333 0 | 333 0): sum past 100") << Coupling{334, 0, 333, 0, 333, 0} << "nan";
    QTest::newRow("beyond the exact sums: no value") << Coupling{1000, 0, 1000, 0, 1000, 0} << "nan";
    QTest::newRow("int limits, no value") << Coupling{INT_MAX, INT_MAX, INT_MAX, 0, INT_MAX, INT_MAX} << "nan";
    QTest::newRow("int limits, triangle rule") << Coupling{INT_MAX, 0, 0, 0, 0, 0} << "0";
}

void ClebschTest::worked()
{
    QFETCH(Coupling, c);
    QTEST(g6(physics::clebschGordan(c.j1, c.m1, c.j2, c.m2, c.j3, c.m3)), "text");
}

void ClebschTest::againstExactSums_data()
{
    QTest::addColumn<Coupling>("c");
    // Every coupling of J1, J2 up to 5 with projections 0 or more.
    for (int j1 = 0; j1 <= 5; ++j1)
        for (int j2 = 0; j2 <= 5; ++j2)
            for (int m1 = 0; m1 <= j1; ++m1)
                for (int m2 = 0; m2 <= j2; ++m2)
                    for (int j3 = std::abs(j1 - j2); j3 <= j1 + j2; ++j3)
                        QTest::addRow("(%d %d %d %d | %d %d)", j1, m1, j2, m2, j3, m1 + m2)
                            << Coupling{j1, m1, j2, m2, j3, m1 + m2};
    // Couplings up to J = 250 with J1 + J2 - J3 up to 100, from a fixed sequence:
    // most beyond the double range of the factorials.
    std::uint32_t state = 12345;
    const auto next = [&state](int n) {
        state = state * 1103515245u + 12345u;
        return int((state >> 8) % std::uint32_t(n + 1));
    };
    for (int i = 0; i < 300; ++i) {
        const int j1 = 20 + next(230), j2 = 20 + next(230);
        const int j3 = j1 + j2 - next(std::min(100, 2 * std::min(j1, j2)));
        int m1 = next(j1), m2 = next(j2);
        if (i % 3 == 0)
            m1 = m2 = 0;
        if (m1 + m2 > j3)
            continue;
        QTest::addRow("%d: (%d %d %d %d | %d %d)", i, j1, m1, j2, m2, j3, m1 + m2)
            << Coupling{j1, m1, j2, m2, j3, m1 + m2};
    }
}

void ClebschTest::againstExactSums()
{
    QFETCH(Coupling, c);
    const double value = physics::clebschGordan(c.j1, c.m1, c.j2, c.m2, c.j3, c.m3);
    const double exact = exactClebsch(c.j1, c.m1, c.j2, c.m2, c.j3, c.m3);
    if (exact == 0.0) {
        // A zero of the coefficient: the plain double sum may leave a trace of rounding.
        QVERIFY2(std::fabs(value) < 1e-12, qPrintable(g6(value)));
    } else {
        QCOMPARE(g6(value), g6(exact));
    }
}

void ClebschTest::exactCheckerKnowsClosedForms()
{
    // (J J J -J | 0 0) with projections 0 or more: (J 0 J 0 | 0 0) = (-1)^J / sqrt(2J + 1),
    // and the stretched (J1 J1 J2 J2 | J1+J2 J1+J2) = 1.
    for (int j : {0, 1, 7, 50, 120}) {
        QCOMPARE(g6(exactClebsch(j, 0, j, 0, 0, 0)), g6((j % 2 ? -1.0 : 1.0) / std::sqrt(2.0 * j + 1.0)));
        QCOMPARE(g6(exactClebsch(j, j, 2 * j, 2 * j, 3 * j, 3 * j)), QString("1"));
    }
    QCOMPARE(g6(exactClebsch(1, 0, 1, 0, 1, 0)), QString("0"));
}

void ClebschTest::completenessOverJ3()
{
    // Sum over J3 of (J1 M1 J2 M2 | J3 M1+M2)^2 = 1, also where the factorials overflow.
    const Coupling rows[] = {{3, 1, 2, 0, 0, 0}, {45, 15, 40, 15, 0, 0}, {80, 10, 70, 5, 0, 0}, {60, 0, 60, 0, 0, 0}};
    for (const Coupling &c : rows) {
        double sum = 0.0;
        for (int j3 = std::abs(c.j1 - c.j2); j3 <= c.j1 + c.j2; ++j3) {
            const double v = physics::clebschGordan(c.j1, c.m1, c.j2, c.m2, j3, c.m1 + c.m2);
            sum += v * v;
        }
        QVERIFY2(std::fabs(sum - 1.0) < 1e-9, qPrintable(QString::asprintf("J1 %d J2 %d: %.12g", c.j1, c.j2, sum)));
    }
}

void ClebschTest::largestArguments()
{
    // The largest sums that are still taken exactly, against the independent sum.
    const Coupling rows[] = {{525, 0, 525, 0, 950, 0}, {525, 200, 525, 100, 950, 300}, {0, 0, 1000, 0, 1000, 0}};
    for (const Coupling &c : rows) {
        QCOMPARE(c.j1 + c.j2 + c.j3, physics::ClebschMaxExactSum);
        QCOMPARE(g6(physics::clebschGordan(c.j1, c.m1, c.j2, c.m2, c.j3, c.m3)),
                 g6(exactClebsch(c.j1, c.m1, c.j2, c.m2, c.j3, c.m3)));
    }
    QCOMPARE(g6(physics::clebschGordan(0, 0, 1001, 0, 1001, 0)), QString("nan"));
}

QTEST_GUILESS_MAIN(ClebschTest)
#include "tst_physics_clebsch.moc"
