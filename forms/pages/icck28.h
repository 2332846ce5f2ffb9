// Form of page 28 ("ICCK").
#pragma once

#include "forms/roles.h"

struct Ui_ICCK28 {
    QWidget *ICCK28;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
