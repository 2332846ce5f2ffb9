// Page 13 ("Doppler"): Doppler shift from a moving atom, thermal Doppler broadening.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/doppler.h"
#include "forms/pages/doppler13.h"

// Every input field and radio button reruns the whole page.
void VCalculator::on_Edit13_EA_textChanged(const QString &) { Calculate13(); }
void VCalculator::on_Edit13_AA_textChanged(const QString &) { Calculate13(); }
void VCalculator::on_Edit13_vc_textChanged(const QString &) { Calculate13(); }
void VCalculator::on_Edit13_Energy_textChanged(const QString &) { Calculate13(); }
void VCalculator::on_Edit13_angle_textChanged(const QString &) { Calculate13(); }
void VCalculator::on_RB13_photon_clicked() { Calculate13(); }
void VCalculator::on_RB13_electron_clicked() { Calculate13(); }
void VCalculator::on_RB13_EA_clicked() { Calculate13(); }
void VCalculator::on_RB13_vc_clicked() { Calculate13(); }
void VCalculator::on_Edit13_Energy2_textChanged(const QString &) { Calculate13(); }
void VCalculator::on_Edit13_A_textChanged(const QString &) { Calculate13(); }
void VCalculator::on_Edit13_T_textChanged(const QString &) { Calculate13(); }

void VCalculator::Calculate13()
{
    const auto &f = page<Ui_Doppler13>();
    // In energy mode the atom's energy and mass are typed in and the speed field is read-only; in
    // speed mode it is the other way round.
    const bool energyMode = f.RB13_EA->isChecked();
    f.Edit13_EA->setReadOnly(!energyMode);
    f.Edit13_AA->setReadOnly(!energyMode);
    f.Edit13_vc->setReadOnly(energyMode);
    // Only the photon button's state is passed, so an unchecked photon button selects the electron
    // case.
    const auto r = physics::dopplerShift(energyMode, readNumber(f.Edit13_EA), readNumber(f.Edit13_AA),
                                         readNumber(f.Edit13_vc), readNumber(f.Edit13_Energy),
                                         readNumber(f.Edit13_angle), f.RB13_photon->isChecked());
    // The speed's other form goes back into its field; a changed text runs this
    // page once more, nested, with the same inputs. The results keep the
    // unrounded speed.
    if (energyMode)
        f.Edit13_vc->setText(resultOrBlank("%.5f", r.beta));
    else
        f.Edit13_EA->setText(resultAsPrinted("%.1f", r.atomKineticMeV));
    f.Static13_warning->setVisible(r.electronOutOfReach);
    // On an error the error label shows and both shift labels read " "; the electron warning above
    // is set whatever the error state.
    if (r.error) {
        f.Label13_error->show();
        f.Static13_deltaE->setText(QStringLiteral(" "));
        f.Static13_full->setText(QStringLiteral(" "));
    } else {
        f.Static13_deltaE->setText(resultAsPrinted("%.3f", r.shiftKeV));
        f.Static13_full->setText(resultAsPrinted("%.3f", r.shiftedKeV));
        f.Label13_error->hide();
    }
    // The thermal width uses its own three fields and is written whether or not the shift
    // calculation failed.
    const double width = physics::thermalDopplerWidthEV(readNumber(f.Edit13_A), readNumber(f.Edit13_T),
                                                        readNumber(f.Edit13_Energy2));
    f.Static13_deltaE2->setText(resultOrBlank("%.3f", width));
}
