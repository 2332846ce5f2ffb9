/*
 * Defines the launcher table, which ties each launcher position to a page number, a code name, the
 * slot that opens it, up to four widgets to hide and an optional slot run last on opening.
 * ProgramCodes is built from the table's codes, and pageNumberOfCode turns a code, such as a tab
 * title, back into a page number. Each opening slot passes its own position to
 * VCalculator::openProgram, which reads the entry at that position. The table order, the codes'
 * order and the slots' arguments must therefore stay aligned.
 */
#include "app/catalogue.h"

#include "app/vcalculator.h"

// The outer braces initialise the std::array and the inner ones its element array. Position i is
// the index the matching opening slot passes. Page numbers run 1 to 9, then 11 to 58, because
// there is no page 10. A hidden list shorter than four leaves the rest null, which ends
// openProgram's hiding loop; a null firstRun runs nothing.
const std::array<Program, ProgramCount> programCatalogue{{
    {1, "Act", &VCalculator::addActTab, {}, nullptr},
    {2, "AnaState", &VCalculator::addAnaStateTab, {"Edit2_Ma", "Edit2_Mp"}, nullptr},
    {3, "AttGamma", &VCalculator::addAttGammaTab, {"Label3_Error", "Label3_LowEnergy"}, nullptr},
    {4, "Barrier", &VCalculator::addBarrierTab, {}, nullptr},
    {5, "CaptuRat", &VCalculator::addCaptuRatTab, {}, nullptr},
    {6, "ChrgStat", &VCalculator::addChrgStatTab, {}, nullptr},
    {7, "Clebsch", &VCalculator::addClebschTab, {}, nullptr},
    {8, "CompNucl", &VCalculator::addCompNuclTab, {}, &VCalculator::Calculate8},
    {9, "Compton", &VCalculator::addComponTab, {}, nullptr},
    {11, "ConvertE", &VCalculator::addConvertETab, {}, &VCalculator::on_RB11_1_clicked},
    {12, "CurveFit", &VCalculator::addCurveFitTab, {"Label12_err", "Label12_err2"}, &VCalculator::Init12},
    {13, "Doppler", &VCalculator::addDopplerTab, {"Label13_error", "Static13_warning"}, &VCalculator::Calculate13},
    {14, "ElecStop", &VCalculator::addElecStopTab, {"Label14_warning"}, nullptr},
    {15, "Electron", &VCalculator::addElectronTab, {"Label15_warning"}, nullptr},
    {16, "Elem", &VCalculator::addElemTab, {"Label16_war2", "Label16_war1"}, nullptr},
    {17, "EtoPos", &VCalculator::addEtoPosTab, {}, nullptr},
    {18, "FermiFun", &VCalculator::addFermiFunTab, {}, nullptr},
    {19, "FermiBeta", &VCalculator::addFermiOldTab, {}, nullptr},
    {20, "FK_Energ", &VCalculator::addFK_EnergTab, {"Label20_err1", "Label20_err2"}, &VCalculator::firstRun20},
    {21, "FK_EnPos", &VCalculator::addFK_EnPosTab, {"Label21_err1", "Label21_err2"}, &VCalculator::firstRun21},
    {22, "FK_Momen", &VCalculator::addFK_MomenTab, {"Label22_err1", "Label22_err2"}, &VCalculator::firstRun22},
    {23, "GammaFun", &VCalculator::addGammaFunTab, {"Label23_error"}, nullptr},
    {24, "GamSpeed", &VCalculator::addGamSpeedTab, {}, nullptr},
    {25, "HalfLife", &VCalculator::addHalfLifeTab, {"Label25_warn"}, &VCalculator::Init25},
    {26, "HIonLoss", &VCalculator::addHIonLossTab, {}, nullptr},
    {27, "HIonStop", &VCalculator::addHIonStopTab, {}, nullptr},
    {28, "ICCK", &VCalculator::addICCKTab, {"Label28_warn", "Label28_warn2", "Label28_warn3", "Label28_warn4"}, nullptr},
    {29, "ICCTot", &VCalculator::addICCTotTab, {"Label29_warn", "Label29_warn2", "Label29_warn3", "Label29_warn4"}, nullptr},
    {30, "Ion", &VCalculator::addIonTab, {}, nullptr},
    {31, "IgFT_bet", &VCalculator::addIgFT_betTab, {"Label31_warn", "Label31_warn2"}, nullptr},
    {32, "IgFT_EcB", &VCalculator::addIgFT_EcBTab, {"Label32_warn", "Label32_warn2", "Label32_warn3"}, nullptr},
    {33, "LIonLoss", &VCalculator::addLIonLossTab, {"Label33_err", "Label33_err2"}, nullptr},
    {34, "LIonStop", &VCalculator::addLIonStopTab, {"Label34_err", "Label34_err2"}, nullptr},
    {35, "LIonTran", &VCalculator::addLIonTranTab, {"Static35_W"}, nullptr},
    {36, "LIStop", &VCalculator::addLIStopTab, {}, nullptr},
    {37, "MathPack", &VCalculator::addMathPackTab, {}, nullptr},
    {38, "Metag", &VCalculator::addMetagTab, {}, nullptr},
    {39, "Monopole", &VCalculator::addMonopoleTab, {}, nullptr},
    {40, "MultiScatt", &VCalculator::addMulScattTab, {}, nullptr},
    {41, "NegaShap", &VCalculator::addNegaShapTab, {}, &VCalculator::Calculate41},
    {42, "Omega", &VCalculator::addOmegaTab, {}, nullptr},
    {43, "OmegaGen", &VCalculator::addOmegaGenTab, {}, nullptr},
    {44, "OmegaIPF", &VCalculator::addOmegaIPFTab, {"Label44_warn", "Label44_warn2"}, nullptr},
    {45, "PosiShap", &VCalculator::addPosiShapTab, {}, &VCalculator::Calculate45},
    {46, "QuickRan", &VCalculator::addQuickRanTab, {}, nullptr},
    {47, "Qvalues", &VCalculator::addQvaluesTab, {}, &VCalculator::Calculate47},
    {48, "Reaction", &VCalculator::addReactionTab, {"Label48_warn", "Label48_warn2"}, nullptr},
    {49, "Recoil", &VCalculator::addRecoilTab, {}, &VCalculator::onRB49Click},
    {50, "Rutherf", &VCalculator::addRutherfTab, {}, nullptr},
    {51, "ScreenCor", &VCalculator::addScreenegTab, {}, nullptr},
    {52, "ScreenPos", &VCalculator::addScreenPosTab, {}, nullptr},
    {53, "SolidAng", &VCalculator::addSolidAngTab, {}, &VCalculator::getRBindex53},
    {54, "TargHeat", &VCalculator::addTargHeatTab, {"Label54_warn"}, nullptr},
    {55, "WeighAve", &VCalculator::addWeighAveTab, {}, &VCalculator::Init55},
    {56, "Z_A_rel", &VCalculator::addZ_A_relTab, {}, nullptr},
    {57, "Z_eff", &VCalculator::addZ_effTab, {"Label57_error"}, &VCalculator::Calculate57},
    {58, "Z_per_A", &VCalculator::addZ_per_ATab, {}, nullptr},}};

// A lambda called in place builds this list once at start-up. It is defined after programCatalogue
// in this file, so the table is already initialised when it is read; entry i is the code at
// launcher position i.
const QStringList ProgramCodes = [] {
    QStringList codes;
    // The Latin-1 conversion matches the one used for the launcher buttons and tab titles, so a
    // tab title searched by indexOf is the same string.
    for (const Program &p : programCatalogue)
        codes << QString::fromLatin1(p.code);
    return codes;
}();

int pageNumberOfCode(const QString &code)
{
    // indexOf is an exact, case-sensitive match and returns -1 when no code matches, including the
    // empty title when no tab is open.
    const int i = static_cast<int>(ProgramCodes.indexOf(code));
    // From position 9 on the shift is one more, to skip page 10: "Act" at 0 gives 1, "Compton" at
    // 8 gives 9, "ConvertE" at 9 gives 11, "Z_per_A" at 56 gives 58, and an unknown code's -1
    // gives 0. The result must agree with the table's page field.
    return i + 1 < 10 ? i + 1 : i + 2;
}

// The opening slots, in launcher order.
void VCalculator::addActTab() { openProgram(0); }
// Each argument is the slot's own position in programCatalogue, the entry that names this slot as
// its opener.
void VCalculator::addAnaStateTab() { openProgram(1); }
void VCalculator::addAttGammaTab() { openProgram(2); }
void VCalculator::addBarrierTab() { openProgram(3); }
void VCalculator::addCaptuRatTab() { openProgram(4); }
void VCalculator::addChrgStatTab() { openProgram(5); }
void VCalculator::addClebschTab() { openProgram(6); }
void VCalculator::addCompNuclTab() { openProgram(7); }
void VCalculator::addComponTab() { openProgram(8); }
// Position 9 is page 11; the positions run on without a gap while the page numbers skip 10.
void VCalculator::addConvertETab() { openProgram(9); }
void VCalculator::addCurveFitTab() { openProgram(10); }
void VCalculator::addDopplerTab() { openProgram(11); }
void VCalculator::addElecStopTab() { openProgram(12); }
void VCalculator::addElectronTab() { openProgram(13); }
void VCalculator::addElemTab() { openProgram(14); }
void VCalculator::addEtoPosTab() { openProgram(15); }
void VCalculator::addFermiFunTab() { openProgram(16); }
void VCalculator::addFermiOldTab() { openProgram(17); }
void VCalculator::addFK_EnergTab() { openProgram(18); }
void VCalculator::addFK_EnPosTab() { openProgram(19); }
void VCalculator::addFK_MomenTab() { openProgram(20); }
void VCalculator::addGammaFunTab() { openProgram(21); }
void VCalculator::addGamSpeedTab() { openProgram(22); }
void VCalculator::addHalfLifeTab() { openProgram(23); }
void VCalculator::addHIonLossTab() { openProgram(24); }
void VCalculator::addHIonStopTab() { openProgram(25); }
void VCalculator::addICCKTab() { openProgram(26); }
void VCalculator::addICCTotTab() { openProgram(27); }
void VCalculator::addIonTab() { openProgram(28); }
void VCalculator::addIgFT_betTab() { openProgram(29); }
void VCalculator::addIgFT_EcBTab() { openProgram(30); }
void VCalculator::addLIonLossTab() { openProgram(31); }
void VCalculator::addLIonStopTab() { openProgram(32); }
void VCalculator::addLIonTranTab() { openProgram(33); }
void VCalculator::addLIStopTab() { openProgram(34); }
void VCalculator::addMathPackTab() { openProgram(35); }
void VCalculator::addMetagTab() { openProgram(36); }
void VCalculator::addMonopoleTab() { openProgram(37); }
void VCalculator::addMulScattTab() { openProgram(38); }
void VCalculator::addNegaShapTab() { openProgram(39); }
void VCalculator::addOmegaTab() { openProgram(40); }
void VCalculator::addOmegaGenTab() { openProgram(41); }
void VCalculator::addOmegaIPFTab() { openProgram(42); }
void VCalculator::addPosiShapTab() { openProgram(43); }
void VCalculator::addQuickRanTab() { openProgram(44); }
void VCalculator::addQvaluesTab() { openProgram(45); }
void VCalculator::addReactionTab() { openProgram(46); }
void VCalculator::addRecoilTab() { openProgram(47); }
void VCalculator::addRutherfTab() { openProgram(48); }
void VCalculator::addScreenegTab() { openProgram(49); }
void VCalculator::addScreenPosTab() { openProgram(50); }
void VCalculator::addSolidAngTab() { openProgram(51); }
void VCalculator::addTargHeatTab() { openProgram(52); }
void VCalculator::addWeighAveTab() { openProgram(53); }
void VCalculator::addZ_A_relTab() { openProgram(54); }
void VCalculator::addZ_effTab() { openProgram(55); }
// The last position, 56, is ProgramCount minus one; openProgram reads entries with at(), so a
// position past the table throws std::out_of_range.
void VCalculator::addZ_per_ATab() { openProgram(56); }
