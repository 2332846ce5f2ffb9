// The channel list and data window shared by the three Fermi-Kurie pages (20
// beta- energies, 21 beta+ energies, 22 beta- momenta): each page names its
// members and widgets in a FermiKuriePage, the steps here are the same.
#pragma once

#include "calculators/physics/betaspectra.h"

#include <array>
#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fermikurie {

// The main window's members of one page: the stored range start..end of size
// channels, counts[i] for channel start + i, the channel of row 1, the flags,
// and the counts of channels that left the range (they come back with it).
struct Channels {
    int &size;
    int &start;
    int &end;
    int &firstRow;
    std::vector<double> &counts;
    std::map<int, double> &setAside;
    bool &negativeEnergy;
    bool &rangeError;
};

struct Widgets {
    QLineEdit *Z;
    QLineEdit *A;
    QLineEdit *B;
    QLineEdit *Start;
    QLineEdit *End;
    QLabel *rangeWarning;          // "ERROR !"
    QLabel *negativeWarning;       // "Energy is negative !"
    QPushButton *table;            // "Show Table"
    std::array<QLabel *, 3> channel;
    std::array<QLabel *, 3> energy;
    std::array<QLineEdit *, 3> counts;
    std::array<QLabel *, 3> kurie;
};

struct FermiKuriePage {
    physics::KurieSpectrum spectrum;
    Channels list;
    Widgets w;
    bool &rowInputEnabled; // the flag all data windows share
};

// Start and End read again: the range warning and the button; a new valid
// range is stored (channels both ranges hold keep their counts, new ones get
// their channel numbers), shown from its first channel and redrawn.
void rangeStep(const FermiKuriePage &p);

// The warnings, the button and the three rows. `typedRow` (0-2), when given,
// is the row whose counts field the user is typing into: it is left as typed.
void redraw(const FermiKuriePage &p, int typedRow = -1);

// Stores the counts typed into a row (0-2) for the channel it shows, then redraws.
void storeRow(const FermiKuriePage &p, int row);

void scrollDown(const FermiKuriePage &p);
void scrollUp(const FermiKuriePage &p);

// The Kurie value of entry J of the counts: 0 while a flag is set.
double kurieOfChannel(const FermiKuriePage &p, int J, int Z, double energyKeV);

// Every channel's energy, counts and Kurie value in the modal report window.
void showTable(const FermiKuriePage &p);

} // namespace fermikurie
