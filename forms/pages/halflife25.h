// Form of page 25 ("HalfLife").
#pragma once

#include "forms/roles.h"

struct Ui_HalfLife25 {
    QWidget *HalfLife25;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
