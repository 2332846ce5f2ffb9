// Form of page 58 ("Z_per_A").
#pragma once

#include "forms/roles.h"

struct Ui_Z_per_A58 {
    QWidget *Z_per_A58;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
