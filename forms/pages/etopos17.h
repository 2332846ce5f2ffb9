// Form of page 17 ("EtoPos").
#pragma once

#include "forms/roles.h"

struct Ui_EtoPos17 {
    QWidget *EtoPos17;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
