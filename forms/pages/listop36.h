// Form of page 36 ("LIStop").
#pragma once

#include "forms/roles.h"

struct Ui_LIStop36 {
    QWidget *LIStop36;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
