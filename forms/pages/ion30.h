// Form of page 30 ("Ion").
#pragma once

#include "forms/roles.h"

struct Ui_Ion30 {
    QWidget *Ion30;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
