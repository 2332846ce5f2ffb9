// Form of page 43 ("OmegaGen").
#pragma once

#include "forms/roles.h"

struct Ui_OmegaGen43 {
    QWidget *OmegaGen43;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
