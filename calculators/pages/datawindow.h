// The data windows of pages 12, 20, 21, 22, 25 and 55: three visible rows over
// a longer list held by the main window, scrolled one entry at a time. Pages
// 12, 25 and 55 share their rows' code (datarows.h), the Fermi-Kurie pages
// theirs (fermikurie.h); this piece keeps the rules all of them follow.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <vector>

namespace datawindow {

inline constexpr int VisibleRows = 3;

// One entry up, if the window is not at `lowest` already.
inline bool scrollUp(int &first, int lowest)
{
    if (first <= lowest)
        return false;
    --first;
    return true;
}

// One entry down, if the window is not at `highest` already.
inline bool scrollDown(int &first, int highest)
{
    if (first >= highest)
        return false;
    ++first;
    return true;
}

// The highest first row of a window over `count` entries numbered from
// `lowest`: the last entry stops in the bottom row, and a list of no more
// entries than there are rows does not scroll.
inline int lastFirstRow(int lowest, int count)
{
    return lowest + std::max(0, count - VisibleRows);
}

// A new count never loses what was typed: a column (one of a page's parallel
// lists) only grows, so lowering the count hides the entries beyond it and
// raising it shows them again. Entries the list never held start at 0. The
// page's count cap bounds the growth.
inline void keepEntries(std::vector<double> &list, int count)
{
    if (count > static_cast<int>(list.size()))
        list.resize(static_cast<std::size_t>(count));
}

// A list over a range of channels (entry i belongs to channel `first` + i)
// moved to the range of `count` channels from `newFirst`: a channel in both
// ranges keeps its entry. Entries of channels that leave the range are set
// aside and come back when a later range takes their channels in again, so a
// range typed digit by digit ("2" on the way to "2000") loses nothing. Only
// channels never held are made by `fill(channel)`. At most `asideCap` entries
// stay aside: beyond that, those farthest from the new range go first.
template <class Fill>
void moveRange(std::vector<double> &list, int first, int newFirst, int count, std::map<int, double> &aside,
               std::size_t asideCap, Fill fill)
{
    // Channels in 64 bits: ranges may lie anywhere in the int range.
    const long long oldLow = first;
    const long long oldHigh = oldLow + static_cast<long long>(list.size()) - 1;
    const long long low = newFirst;
    const long long high = low + count - 1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const long long channel = oldLow + static_cast<long long>(i);
        if (channel < low || channel > high)
            aside[static_cast<int>(channel)] = list[i];
    }
    std::vector<double> moved(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < moved.size(); ++i) {
        const long long channel = low + static_cast<long long>(i);
        if (channel >= oldLow && channel <= oldHigh) {
            moved[i] = list[static_cast<std::size_t>(channel - oldLow)];
            continue;
        }
        const auto held = aside.find(static_cast<int>(channel));
        if (held == aside.end()) {
            moved[i] = fill(static_cast<int>(channel));
        } else {
            moved[i] = held->second;
            aside.erase(held);
        }
    }
    list.swap(moved);
    while (aside.size() > asideCap) {
        const long long below = low - aside.begin()->first;
        const long long above = static_cast<long long>(aside.rbegin()->first) - high;
        aside.erase(below >= above ? aside.begin() : std::prev(aside.end()));
    }
}

// While a page rewrites its rows the rows' own slots must store nothing: the
// shared flag is down for the lifetime of this guard, which then restores what
// it found, so a redraw inside a redraw leaves the flag down for the outer one.
class Rewrite
{
public:
    explicit Rewrite(bool &rowInputEnabled) : flag(rowInputEnabled), before(rowInputEnabled) { flag = false; }
    ~Rewrite() { flag = before; }
    Rewrite(const Rewrite &) = delete;
    Rewrite &operator=(const Rewrite &) = delete;

private:
    bool &flag;
    const bool before;
};

} // namespace datawindow
