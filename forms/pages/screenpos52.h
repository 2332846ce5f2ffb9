// Form of page 52 ("ScreenPos").
#pragma once

#include "forms/roles.h"

struct Ui_ScreenPos52 {
    QWidget *ScreenPos52;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
