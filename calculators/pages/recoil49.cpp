// Page 49 ("Recoil"): recoil energies in photon, electron and alpha emission,
// and the energies of spontaneous-fission fragments.
#include "app/vcalculator.h"
#include "calculators/pages/fields.h"
#include "calculators/pages/resulttext.h"
#include "calculators/physics/recoil.h"
#include "forms/pages/recoil49.h"

#include <array>

namespace {
// The captions and units that follow the decay mode.
struct ModeTexts {
    const char *energyCaption; // Label49_L1
    const char *massCaption;   // Label49_L2
    const char *firstCaption;  // Static49_L1
    const char *secondCaption; // Static49_L2
    const char *firstUnit;     // Label49_R1
    const char *secondUnit;    // Label49_R2
};
// Beta and monokinetic electrons have no second result: their row is hidden.
constexpr std::array<ModeTexts, physics::RecoilModeCount> RecoilModeTexts{{
    {"Photon energy, E ", "Mass of recoil nucleus, M ", "E(R) =", "Transition energy E(i) - E(f) ", "eV", "MeV"},
    {"Beta transition end-point energy, E(max) ", "Mass of recoil nucleus, M ",
     "Maximum recoil in beta-decay E(Rmax) ", "", "eV", ""},
    {"Energy of emitted electron, E ", "Mass of recoil nucleus, M ", "Recoil energy E(R) ", "", "eV", ""},
    {"Energy of alpha-particle, E ", "Mass of mother nucleus, M ", "Recoil energy E(R) ",
     "Q-value of the transition = E + E(R) ", "keV", "MeV"},
    {"Sum of kinetic energies of fragments, E ", "Mass of fission fragment, M1 ",
     "(Recoil) energy of heavy fragment, E(H) ", "(Recoil) energy of light fragment, E(L) ", "MeV", "MeV"},
}};
} // namespace

void VCalculator::on_Edit49_1_textChanged(const QString &) { Calculate49(); }
void VCalculator::on_Edit49_2_textChanged(const QString &) { Calculate49(); }
void VCalculator::on_Edit49_3_textChanged(const QString &) { Calculate49(); }
void VCalculator::on_RB49_1_clicked() { onRB49Click(); }
void VCalculator::on_RB49_2_clicked() { onRB49Click(); }
void VCalculator::on_RB49_3_clicked() { onRB49Click(); }
void VCalculator::on_RB49_4_clicked() { onRB49Click(); }
void VCalculator::on_RB49_5_clicked() { onRB49Click(); }

// The last of buttons 2 to 5 that is checked; 0 (photon) when none is.
int VCalculator::getRBindex49()
{
    const auto &f = page<Ui_Recoil49>();
    int index = 0;
    const std::array<QRadioButton *, 4> others{f.RB49_2, f.RB49_3, f.RB49_4, f.RB49_5};
    for (int i = 0; i < 4; ++i) {
        if (others[static_cast<std::size_t>(i)]->isChecked())
            index = i + 1;
    }
    return index;
}

void VCalculator::onRB49Click()
{
    const auto &f = page<Ui_Recoil49>();
    const int mode = getRBindex49();
    const ModeTexts &t = RecoilModeTexts[static_cast<std::size_t>(mode)];
    f.Label49_L1->setText(QString::fromLatin1(t.energyCaption));
    f.Label49_L2->setText(QString::fromLatin1(t.massCaption));
    // The second fragment's mass is asked for in fission only; hidden, it keeps its text.
    const bool fission = mode == static_cast<int>(physics::RecoilMode::Fission);
    f.Label49_L3->setVisible(fission);
    f.Edit49_3->setVisible(fission);
    f.Label49_UR3->setVisible(fission);
    f.Static49_L1->setText(QString::fromLatin1(t.firstCaption));
    f.Static49_L2->setText(QString::fromLatin1(t.secondCaption));
    f.Label49_R1->setText(QString::fromLatin1(t.firstUnit));
    f.Label49_R2->setText(QString::fromLatin1(t.secondUnit));
    Calculate49();
}

void VCalculator::Calculate49()
{
    const auto &f = page<Ui_Recoil49>();
    const int mode = getRBindex49();
    const auto r = physics::recoil(static_cast<physics::RecoilMode>(mode), readNumber(f.Edit49_1),
                                   readNumber(f.Edit49_2), readNumber(f.Edit49_3));
    f.Label49_w3->setVisible(mode == static_cast<int>(physics::RecoilMode::Electron));
    f.Label49_C1->setText(resultAsPrinted("%.3f", r.first));
    if (r.hasSecond)
        f.Label49_C2->setText(resultAsPrinted("%.3f", r.second));
    f.Static49_L2->setVisible(r.hasSecond);
    f.Label49_C2->setVisible(r.hasSecond);
    f.Label49_R2->setVisible(r.hasSecond);
}
