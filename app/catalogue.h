// The program catalogue: the 57 programs in launcher order, with what opening
// each one does.
#pragma once

#include <QStringList>

#include <array>

class VCalculator;

struct Program {
    int page;                                 // page number, 1 to 58 (there is no page 10)
    const char *code;                         // launcher text and tab title
    void (VCalculator::*open)();              // the opening slot
    std::array<const char *, 4> hidden;       // widgets hidden on opening, in order
    void (VCalculator::*firstRun)();          // what runs last on opening, if anything
};

inline constexpr int ProgramCount = 57;
extern const std::array<Program, ProgramCount> programCatalogue;

// The code names in launcher order; entry i is page i + 1 up to "Compton" and
// page i + 2 from "ConvertE" on.
extern const QStringList ProgramCodes;

// Page number of a code name: 0 for a name that is no program's.
int pageNumberOfCode(const QString &code);
