// Form of page 51 ("ScreenCor").
#pragma once

#include "forms/roles.h"

struct Ui_Screeneg51 {
    QWidget *Screeneg51;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
