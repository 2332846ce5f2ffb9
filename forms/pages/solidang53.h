// Form of page 53 ("SolidAng").
#pragma once

#include "forms/roles.h"

struct Ui_SolidAng53 {
    QWidget *SolidAng53;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
