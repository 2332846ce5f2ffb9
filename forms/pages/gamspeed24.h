// Form of page 24 ("GamSpeed").
#pragma once

#include "forms/roles.h"

struct Ui_GamSpeed24 {
    QWidget *GamSpeed24;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
