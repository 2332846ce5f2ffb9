// Form of page 5 ("CaptuRat").
#pragma once

#include "forms/roles.h"

struct Ui_CaptuRat5 {
    QWidget *CaptuRat5;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
