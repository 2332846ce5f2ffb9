// Form of page 47 ("Qvalues").
#pragma once

#include "forms/roles.h"

struct Ui_Qvalues47 {
    QWidget *Qvalues47;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
