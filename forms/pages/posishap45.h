// Form of page 45 ("PosiShap").
#pragma once

#include "forms/roles.h"

struct Ui_PosiShap45 {
    QWidget *PosiShap45;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
