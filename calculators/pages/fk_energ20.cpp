// Page 20 ("FK_Energ"): Fermi-Kurie analysis of a beta- spectrum measured in energy.
#include "app/vcalculator.h"
#include "calculators/pages/fermikurie.h"
#include "forms/pages/fk_energ20.h"

namespace {
// Binds page 20's members and widgets by reference on each call, so the shared functions read and
// write the main window's own state. The braces fill Channels and Widgets by position, so their
// order must match the struct declarations.
fermikurie::FermiKuriePage page20(VCalculator &w)
{
    const auto &f = w.page<Ui_FK_Energ20>();
    return {physics::KurieSpectrum::ElectronEnergy,
            {w.size20, w.start20, w.end20, w.firstRow20, w.counts20, w.setAside20, w.negativeEnergy20, w.rangeError20},
            {f.Edit20_Z, f.Edit20_A, f.Edit20_B, f.Edit20_Start, f.Edit20_End, f.Label20_err1, f.Label20_err2,
             f.Button20_Calculate, {f.Static20_ch1, f.Static20_ch2, f.Static20_ch3},
             {f.Static20_e1, f.Static20_e2, f.Static20_e3}, {f.Edit20_n1, f.Edit20_n2, f.Edit20_n3},
             {f.Static20_f1, f.Static20_f2, f.Static20_f3}},
            w.rowInputEnabled};
}
} // namespace

// Z, A and B affect only energies and Kurie values, so they redraw the rows without touching the
// range.
void VCalculator::on_Edit20_Z_textChanged(const QString &) { Redraw20(); }
void VCalculator::on_Edit20_A_textChanged(const QString &) { Redraw20(); }
void VCalculator::on_Edit20_B_textChanged(const QString &) { Redraw20(); }

void VCalculator::on_Edit20_Start_textChanged(const QString &)
{
    fermikurie::rangeStep(page20(*this));
}

// End runs the same step as Start because both fields are read together; the text argument is not
// used.
void VCalculator::on_Edit20_End_textChanged(const QString &)
{
    on_Edit20_Start_textChanged(QString());
}

// Each counts field stores into the channel its row shows; while a redraw writes these fields, the
// shared flag stops the store.
void VCalculator::on_Edit20_n1_textChanged(const QString &) { fermikurie::storeRow(page20(*this), 0); }
void VCalculator::on_Edit20_n2_textChanged(const QString &) { fermikurie::storeRow(page20(*this), 1); }
void VCalculator::on_Edit20_n3_textChanged(const QString &) { fermikurie::storeRow(page20(*this), 2); }

void VCalculator::on_BitBtn20_down_clicked()
{
    fermikurie::scrollDown(page20(*this));
}

void VCalculator::on_BitBtn20_up_clicked()
{
    fermikurie::scrollUp(page20(*this));
}

void VCalculator::on_Button20_Calculate_clicked()
{
    fermikurie::showTable(page20(*this));
}

void VCalculator::Redraw20()
{
    fermikurie::redraw(page20(*this));
}

// The Kurie value for entry J, computed through the same page binding.
double VCalculator::Calculate20_One(int J, int Z, double E)
{
    return fermikurie::kurieOfChannel(page20(*this), J, Z, E);
}

// Runs the range step once so the stored range and the rows follow the fields' initial text.
void VCalculator::firstRun20()
{
    on_Edit20_Start_textChanged(QStringLiteral(" "));
}
