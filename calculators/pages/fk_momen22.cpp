// Page 22 ("FK_Momen"): Fermi-Kurie analysis of a beta- spectrum measured in momentum (T mm).
#include "app/vcalculator.h"
#include "calculators/pages/fermikurie.h"
#include "forms/pages/fk_momen22.h"

namespace {
// Builds this page's descriptor anew on every call: the spectrum kind, then the page data held by
// the calculator, then the form's edits, labels and button, then three per-row widget groups for
// the visible rows. Each handler below passes it straight to one fermikurie routine.
fermikurie::FermiKuriePage page22(VCalculator &w)
{
    const auto &f = w.page<Ui_FK_Momen22>();
    // ElectronMomentum is what marks the spectrum as measured in momentum; everything else in the
    // descriptor is this page's widgets and stored values.
    return {physics::KurieSpectrum::ElectronMomentum,
            {w.size22, w.start22, w.end22, w.firstRow22, w.counts22, w.setAside22, w.negativeEnergy22, w.rangeError22},
            {f.Edit22_Z, f.Edit22_A, f.Edit22_B, f.Edit22_Start, f.Edit22_End, f.Label22_err1, f.Label22_err2,
             f.Button22_Calculate, {f.Static22_ch1, f.Static22_ch2, f.Static22_ch3},
             {f.Static22_e1, f.Static22_e2, f.Static22_e3}, {f.Edit22_n1, f.Edit22_n2, f.Edit22_n3},
             {f.Static22_f1, f.Static22_f2, f.Static22_f3}},
            w.rowInputEnabled};
}
} // namespace

// Editing Z, A or B only redraws the page; the range step is not rerun.
void VCalculator::on_Edit22_Z_textChanged(const QString &) { Redraw22(); }
void VCalculator::on_Edit22_A_textChanged(const QString &) { Redraw22(); }
void VCalculator::on_Edit22_B_textChanged(const QString &) { Redraw22(); }

void VCalculator::on_Edit22_Start_textChanged(const QString &)
{
    // Start and end both lead here, so the range step always sees both fields, whichever one was
    // edited.
    fermikurie::rangeStep(page22(*this));
}

void VCalculator::on_Edit22_End_textChanged(const QString &)
{
    // The text argument is never read, so an empty string serves.
    on_Edit22_Start_textChanged(QString());
}

// Rows 0 to 2 are positions among the three visible rows.
void VCalculator::on_Edit22_n1_textChanged(const QString &) { fermikurie::storeRow(page22(*this), 0); }
void VCalculator::on_Edit22_n2_textChanged(const QString &) { fermikurie::storeRow(page22(*this), 1); }
void VCalculator::on_Edit22_n3_textChanged(const QString &) { fermikurie::storeRow(page22(*this), 2); }

void VCalculator::on_BitBtn22_down_clicked()
{
    fermikurie::scrollDown(page22(*this));
}

void VCalculator::on_BitBtn22_up_clicked()
{
    fermikurie::scrollUp(page22(*this));
}

void VCalculator::on_Button22_Calculate_clicked()
{
    fermikurie::showTable(page22(*this));
}

void VCalculator::Redraw22()
{
    fermikurie::redraw(page22(*this));
}

// Evaluates one channel J at charge Z and energy E against the page's current state.
double VCalculator::Calculate22_One(int J, int Z, double E)
{
    return fermikurie::kurieOfChannel(page22(*this), J, Z, E);
}

void VCalculator::firstRun22()
{
    // The first run goes through the start handler, so the range step runs once on the fields as
    // they stand; the passed text is not read.
    on_Edit22_Start_textChanged(QStringLiteral(" "));
}
