// The data windows of pages 12, 20, 21, 22, 25 and 55: three visible rows over
// a longer list held by the main window, scrolled one entry at a time.
#pragma once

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

// While a page rewrites its rows the rows' own slots must store nothing: the
// shared flag is down for the lifetime of this guard.
class Rewrite
{
public:
    explicit Rewrite(bool &rowInputEnabled) : flag(rowInputEnabled) { flag = false; }
    ~Rewrite() { flag = true; }
    Rewrite(const Rewrite &) = delete;
    Rewrite &operator=(const Rewrite &) = delete;

private:
    bool &flag;
};

} // namespace datawindow
