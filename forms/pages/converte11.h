// Form of page 11 ("ConvertE").
#pragma once

#include "forms/roles.h"

struct Ui_ConvertE11 {
    QWidget *ConvertE11;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
