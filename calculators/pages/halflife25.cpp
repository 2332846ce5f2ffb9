// Page 25 ("HalfLife"): the decay points, their data window, and the half-life fit.
#include "app/vcalculator.h"
#include "calculators/pages/datarows.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/halflife.h"
#include "forms/pages/halflife25.h"

#include <algorithm>
#include <array>

namespace {
// The words of the time units, by unit index: a label only, nothing is converted.
constexpr std::array<const char *, 9> unitWords{"ps", "ns", "microsec", "ms", "s", "min", "h", "d", "a"};

datawindow::Rows rows25(const Ui_HalfLife25 &f)
{
    return {{f.Static25_n1, f.Static25_n2, f.Static25_n3},
            {f.Static25_ch1, f.Static25_ch2, f.Static25_ch3},
            {f.Edit25_n1, f.Edit25_n2, f.Edit25_n3}};
}

// Time channels and counts are shown to three significant digits.
datawindow::Window window25(VCalculator &w)
{
    return {rows25(w.page<Ui_HalfLife25>()), w.channels25, w.counts25, w.firstRow25, w.size25, "%.3g",
            w.rowInputEnabled};
}
} // namespace

// A new count keeps the points typed so far; points never typed start at (0, 0).
void VCalculator::on_Edit25_N_textChanged(const QString &)
{
    const int n = std::clamp(readInteger(page<Ui_HalfLife25>().Edit25_N), 1, physics::MaxDecayPoints);
    if (datawindow::changeCount(window25(*this), n))
        Calculate25();
}

void VCalculator::on_BitBtn25_down_clicked() { datawindow::scrollDown(window25(*this)); }
void VCalculator::on_BitBtn25_up_clicked() { datawindow::scrollUp(window25(*this)); }
void VCalculator::on_Static25_ch1_textChanged(const QString &) { storeRow25(0, true); }
void VCalculator::on_Static25_ch2_textChanged(const QString &) { storeRow25(1, true); }
void VCalculator::on_Static25_ch3_textChanged(const QString &) { storeRow25(2, true); }
void VCalculator::on_Edit25_n1_textChanged(const QString &) { storeRow25(0, false); }
void VCalculator::on_Edit25_n2_textChanged(const QString &) { storeRow25(1, false); }
void VCalculator::on_Edit25_n3_textChanged(const QString &) { storeRow25(2, false); }
void VCalculator::on_Edit25_width_textChanged(const QString &) { Calculate25(); }
void VCalculator::on_Edit25_B0_textChanged(const QString &) { Calculate25(); }
void VCalculator::on_RB25_dec_clicked() { Calculate25(); }
void VCalculator::on_RB25_incr_clicked() { Calculate25(); }
void VCalculator::on_RB25_ps_clicked() { Calculate25(); }
void VCalculator::on_RB25_ns_clicked() { Calculate25(); }
void VCalculator::on_RB25_microsec_clicked() { Calculate25(); }
void VCalculator::on_RB25_ms_clicked() { Calculate25(); }
void VCalculator::on_RB25_s_clicked() { Calculate25(); }
void VCalculator::on_RB25_min_clicked() { Calculate25(); }
void VCalculator::on_RB25_h_clicked() { Calculate25(); }
void VCalculator::on_RB25_d_clicked() { Calculate25(); }
void VCalculator::on_RB25_a_clicked() { Calculate25(); }

void VCalculator::Init25()
{
    const int before = size25;
    on_Edit25_N_textChanged(QString());
    if (before != 0)
        return;
    page<Ui_HalfLife25>().Edit25_N->setText(QStringLiteral("8"));
    const std::array<double, 8> channels{10, 20, 30, 40, 50, 60, 80, 100};
    const std::array<double, 8> counts{6331, 4069, 2592, 1580, 1018, 622, 235, 109};
    std::copy(channels.begin(), channels.end(), channels25.begin());
    std::copy(counts.begin(), counts.end(), counts25.begin());
    Redraw25();
    Calculate25();
}

void VCalculator::Redraw25() { datawindow::redraw(window25(*this)); }

// The checked unit's index; 0 (ps) is also what no checked button gives.
int VCalculator::getRBindex25_9()
{
    const auto &f = page<Ui_HalfLife25>();
    int index = f.RB25_ns->isChecked() ? 1 : 0;
    const std::array<QRadioButton *, 7> later{f.RB25_microsec, f.RB25_ms, f.RB25_s, f.RB25_min,
                                              f.RB25_h,        f.RB25_d,  f.RB25_a};
    for (std::size_t k = 0; k < later.size(); ++k) {
        if (later[k]->isChecked())
            index = static_cast<int>(k) + 2;
    }
    return index;
}

void VCalculator::Calculate25()
{
    const auto &f = page<Ui_HalfLife25>();
    f.Label25_units->setText(QString::fromLatin1(unitWords[static_cast<std::size_t>(getRBindex25_9())]));
    // The points in use: the lists may hold more, hidden by a lower count.
    const auto n = static_cast<std::size_t>(size25);
    const std::vector<double> channels(channels25.begin(), channels25.begin() + n);
    const std::vector<double> counts(counts25.begin(), counts25.begin() + n);
    const auto fit = physics::fitHalfLife(channels, counts, readNumber(f.Edit25_width), readNumber(f.Edit25_B0),
                                          f.RB25_dec->isChecked());
    f.Label25_warn->setVisible(fit.pointLeftOut);
    f.Label25_T->setText(fit.determined ? resultAsPrinted("%.4g", fit.halfLife) : QStringLiteral(" "));
    f.Label25_err->setText(fit.determined ? resultAsPrinted("%.4g", fit.halfLifeError) : QStringLiteral(" "));
}

// Stores the edited field of a row, time or counts, and recomputes; a blank
// row stores nothing and recomputes all the same.
void VCalculator::storeRow25(int row, bool time)
{
    if (datawindow::storeField(window25(*this), row, time))
        Calculate25();
}
