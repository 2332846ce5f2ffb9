/*
 * Runs the steps the Fermi-Kurie pages share over a channel range. rangeStep checks Start and End
 * and moves the counts list to a new range; redraw sets the warnings and writes the three visible
 * rows; storeRow writes one typed count back; the scroll functions move the window; showTable
 * opens the full report. All state lives in the main window and is reached through the Channels
 * references, and the rangeError and negativeEnergy flags together decide whether rows and the
 * table show values.
 */
#include "calculators/pages/fermikurie.h"

#include "calculators/pages/datawindow.h"
#include "calculators/pages/fermikuriereport.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/windows/curvefitresult.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fermikurie {

namespace {
// Counts of channels that left the range, kept for when it takes them in again.
constexpr std::size_t MaxSetAside = 4 * physics::MaxKurieChannels;

// Both flags clear means the rows show values and the table button is enabled.
bool evaluated(const Channels &list)
{
    return !list.negativeEnergy && !list.rangeError;
}
} // namespace

void rangeStep(const FermiKuriePage &p)
{
    const Channels &list = p.list; // references: the members themselves are written
    const int start = readInteger(p.w.Start);
    const int end = readInteger(p.w.End);
    list.rangeError = physics::kurieRangeError(start, end);
    p.w.rangeWarning->setVisible(list.rangeError);
    p.w.table->setEnabled(evaluated(list));
    if (list.rangeError)
        return;
    // For example, Start 10 and End 14 give 5 channels.
    const int size = end - start + 1; // within the cap: the range was accepted
    // An unchanged range keeps the current scroll position and the rows as they are.
    if (size == list.size && start == list.start)
        return;
    datawindow::moveRange(list.counts, list.start, start, size, list.setAside, MaxSetAside,
                          [](int channel) { return static_cast<double>(channel); });
    list.start = start;
    list.end = end;
    list.size = size;
    // firstRow holds a channel number, not an entry index, so the window opens on the range's
    // first channel.
    list.firstRow = start;
    redraw(p);
}

void redraw(const FermiKuriePage &p, int typedRow)
{
    const Channels &list = p.list;
    const double A = readNumber(p.w.A);
    const double B = readNumber(p.w.B);
    const int Z = physics::kurieZ(readNumber(p.w.Z));
    // Computed again from the current A and B on every redraw, so a calibration change alone can
    // blank the rows.
    list.negativeEnergy = physics::calibrationNotPositive(list.start, list.end, A, B);
    p.w.negativeWarning->setVisible(list.negativeEnergy);
    p.w.table->setEnabled(evaluated(list));

    const datawindow::Rewrite rewrite(p.rowInputEnabled);
    const QString blank = QStringLiteral(" ");
    for (int r = 0; r < datawindow::VisibleRows; ++r) {
        const auto row = static_cast<std::size_t>(r);
        // Kept in 64 bits so that firstRow + 2 cannot overflow near the top of the int range.
        const long long channel = static_cast<long long>(list.firstRow) + r;
        const bool shown = channel >= list.start && channel <= list.end && evaluated(list);
        if (!shown) {
            p.w.channel[row]->setText(blank);
            p.w.energy[row]->setText(blank);
            // The row being typed into keeps its text even when it shows no channel, so an edit is
            // not wiped while it is being typed.
            if (r != typedRow)
                p.w.counts[row]->setText(blank);
            p.w.kurie[row]->setText(blank);
            continue;
        }
        const int c = static_cast<int>(channel);
        const int J = c - list.start;
        const double E = physics::channelEnergyKeV(p.spectrum, c, A, B);
        p.w.channel[row]->setText(resultAsPrinted("%d", c));
        p.w.energy[row]->setText(resultAsPrinted("%.3g", E));
        if (r != typedRow)
            p.w.counts[row]->setText(resultAsPrinted("%.2g", list.counts[static_cast<std::size_t>(J)]));
        p.w.kurie[row]->setText(resultAsPrinted("%.4g", kurieOfChannel(p, J, Z, E)));
    }
}

void storeRow(const FermiKuriePage &p, int row)
{
    if (!p.rowInputEnabled)
        return;
    const Channels &list = p.list;
    // i is the entry under the row: with start 100, firstRow 102 and row 1, i = 3.
    const long long i = static_cast<long long>(list.firstRow) - list.start + row;
    // A row past the range's end stores nothing, and the redraw with -1 then blanks whatever was
    // typed there.
    const bool stored = i < list.size;
    if (stored)
        list.counts[static_cast<std::size_t>(i)] = readNumber(p.w.counts[static_cast<std::size_t>(row)]);
    // What was typed stays in the field as typed: rewriting it rounded ("%.2g")
    // would turn the next digit typed into a different number.
    redraw(p, stored ? row : -1);
}

void scrollDown(const FermiKuriePage &p)
{
    // The lowest top row is start, so with start 100 and size 10 the highest top row is 107, which
    // puts channel 109 in the bottom row.
    if (datawindow::scrollDown(p.list.firstRow, datawindow::lastFirstRow(p.list.start, p.list.size)))
        redraw(p);
}

void scrollUp(const FermiKuriePage &p)
{
    if (datawindow::scrollUp(p.list.firstRow, p.list.start))
        redraw(p);
}

double kurieOfChannel(const FermiKuriePage &p, int J, int Z, double energyKeV)
{
    // While a flag is set, or when J is outside the counts list, the result is 0 and the list is
    // not indexed.
    if (!evaluated(p.list) || J < 0 || static_cast<std::size_t>(J) >= p.list.counts.size())
        return 0.0;
    return physics::kurieValue(p.spectrum, Z, energyKeV, p.list.counts[static_cast<std::size_t>(J)]);
}

void showTable(const FermiKuriePage &p)
{
    const double A = readNumber(p.w.A);
    const double B = readNumber(p.w.B);
    const int Z = physics::kurieZ(readNumber(p.w.Z));
    const auto rows = physics::fermiKurieRows(p.spectrum, A, B, Z, p.list.start, p.list.counts, evaluated(p.list));
    // exec is modal and returns only when the dialog is closed; the dialog lives in this
    // function's frame.
    CurveFitResult dialog;
    dialog.setResultText(fermiKurieReport(p.spectrum, rows));
    dialog.exec();
}

} // namespace fermikurie
