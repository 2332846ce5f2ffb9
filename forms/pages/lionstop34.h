// Form of page 34 ("LIonStop").
#pragma once

#include "forms/roles.h"

struct Ui_LIonStop34 {
    QWidget *LIonStop34;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
