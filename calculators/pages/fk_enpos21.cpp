// Page 21 ("FK_EnPos"): Fermi-Kurie analysis of a beta+ spectrum measured in energy.
#include "app/vcalculator.h"
#include "calculators/pages/fermikurie.h"
#include "forms/pages/fk_enpos21.h"

namespace {
// The same binding as page 20, with the positron-energy spectrum and page 21's members. It uses
// positional aggregate initialization, so reordering members in the fermikurie structs would
// silently misbind fields.
fermikurie::FermiKuriePage page21(VCalculator &w)
{
    const auto &f = w.page<Ui_FK_EnPos21>();
    return {physics::KurieSpectrum::PositronEnergy,
            {w.size21, w.start21, w.end21, w.firstRow21, w.counts21, w.setAside21, w.negativeEnergy21, w.rangeError21},
            {f.Edit21_Z, f.Edit21_A, f.Edit21_B, f.Edit21_Start, f.Edit21_End, f.Label21_err1, f.Label21_err2,
             f.Button21_Calculate, {f.Static21_ch1, f.Static21_ch2, f.Static21_ch3},
             {f.Static21_e1, f.Static21_e2, f.Static21_e3}, {f.Edit21_n1, f.Edit21_n2, f.Edit21_n3},
             {f.Static21_f1, f.Static21_f2, f.Static21_f3}},
            w.rowInputEnabled};
}
} // namespace

// A change to the calibration or Z redraws the rows and warnings; the stored range and counts stay
// as they are.
void VCalculator::on_Edit21_Z_textChanged(const QString &) { Redraw21(); }
void VCalculator::on_Edit21_A_textChanged(const QString &) { Redraw21(); }
void VCalculator::on_Edit21_B_textChanged(const QString &) { Redraw21(); }

void VCalculator::on_Edit21_Start_textChanged(const QString &)
{
    fermikurie::rangeStep(page21(*this));
}

// A change to End reruns the Start step, which reads both fields again; the empty string passed in
// is ignored.
void VCalculator::on_Edit21_End_textChanged(const QString &)
{
    on_Edit21_Start_textChanged(QString());
}

// Rows 0 to 2 map to the three counts fields from top to bottom.
void VCalculator::on_Edit21_n1_textChanged(const QString &) { fermikurie::storeRow(page21(*this), 0); }
void VCalculator::on_Edit21_n2_textChanged(const QString &) { fermikurie::storeRow(page21(*this), 1); }
void VCalculator::on_Edit21_n3_textChanged(const QString &) { fermikurie::storeRow(page21(*this), 2); }

void VCalculator::on_BitBtn21_down_clicked()
{
    fermikurie::scrollDown(page21(*this));
}

void VCalculator::on_BitBtn21_up_clicked()
{
    fermikurie::scrollUp(page21(*this));
}

// Opens the modal report of every channel in the current range.
void VCalculator::on_Button21_Calculate_clicked()
{
    fermikurie::showTable(page21(*this));
}

void VCalculator::Redraw21()
{
    fermikurie::redraw(page21(*this));
}

double VCalculator::Calculate21_One(int J, int Z, double E)
{
    return fermikurie::kurieOfChannel(page21(*this), J, Z, E);
}

// Running the range step once at startup stores the range from the fields' initial text and draws
// the first rows.
void VCalculator::firstRun21()
{
    on_Edit21_Start_textChanged(QStringLiteral(" "));
}
