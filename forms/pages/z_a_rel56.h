// Form of page 56 ("Z_A_rel").
#pragma once

#include "forms/roles.h"

struct Ui_Z_A_rel56 {
    QWidget *Z_A_rel56;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
