// Form of page 29 ("ICCTot").
#pragma once

#include "forms/roles.h"

struct Ui_ICCTot29 {
    QWidget *ICCTot29;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
