// Page 55 ("WeighAve"): values with uncertainties, their data window, and the
// weighted average.
#include "app/vcalculator.h"
#include "calculators/pages/datarows.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/weightedaverage.h"
#include "forms/pages/weighave55.h"

#include <algorithm>

namespace {
datawindow::Rows rows55(const Ui_WeighAve55 &f)
{
    return {{f.Static55_ch1, f.Static55_ch2, f.Static55_ch3},
            {f.Edit55_x1, f.Edit55_x2, f.Edit55_x3},
            {f.Edit55_dx1, f.Edit55_dx2, f.Edit55_dx3}};
}

// Values and uncertainties are shown to two significant digits.
datawindow::Window window55(VCalculator &w)
{
    return {rows55(w.page<Ui_WeighAve55>()), w.x55, w.dx55, w.firstRow55, w.size55, "%.2g", w.rowInputEnabled};
}
} // namespace

void VCalculator::on_BitBtn55_down_clicked() { datawindow::scrollDown(window55(*this)); }
void VCalculator::on_BitBtn55_up_clicked() { datawindow::scrollUp(window55(*this)); }

// A new count (at least 2) keeps the entries typed so far; entries never typed
// start at 0 +- 0.
void VCalculator::on_Edit55_N_textChanged(const QString &)
{
    const int n = std::clamp(readInteger(page<Ui_WeighAve55>().Edit55_N), 2, physics::MaxAveragedValues);
    if (datawindow::changeCount(window55(*this), n))
        Calculate55();
}

void VCalculator::on_Edit55_x1_textChanged(const QString &) { storeRow55(0, true); }
void VCalculator::on_Edit55_dx1_textChanged(const QString &) { storeRow55(0, false); }
void VCalculator::on_Edit55_x2_textChanged(const QString &) { storeRow55(1, true); }
void VCalculator::on_Edit55_dx2_textChanged(const QString &) { storeRow55(1, false); }
void VCalculator::on_Edit55_x3_textChanged(const QString &) { storeRow55(2, true); }
void VCalculator::on_Edit55_dx3_textChanged(const QString &) { storeRow55(2, false); }

// The first opening builds the list from the count field, so that what is
// typed into the rows from then on is kept; later openings find the count
// unchanged and do nothing.
void VCalculator::Init55()
{
    on_Edit55_N_textChanged(QString());
}

void VCalculator::Calculate55()
{
    const auto &f = page<Ui_WeighAve55>();
    // The entries in use: the lists may hold more, hidden by a lower count.
    const auto n = static_cast<std::size_t>(size55);
    const std::vector<double> x(x55.begin(), x55.begin() + n);
    const std::vector<double> dx(dx55.begin(), dx55.begin() + n);
    const auto r = physics::weightedAverage(x, dx);
    f.Label55_warn->setVisible(r.zeroUncertainty);
    f.Label55_X->setText(resultAsPrinted("%.5g", r.average));
    f.Label55_Error->setText(resultAsPrinted("%.4g", r.error));
    f.Label55_ErrorP->setText(resultAsPrinted("%.3g", r.errorPercent));
}

void VCalculator::Redraw55() { datawindow::redraw(window55(*this)); }

// Stores the edited field of a row, value or uncertainty, and recomputes; a
// blank row stores nothing and recomputes all the same.
void VCalculator::storeRow55(int row, bool value)
{
    if (datawindow::storeField(window55(*this), row, value))
        Calculate55();
}
