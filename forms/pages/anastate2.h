// Form of page 2 ("AnaState").
#pragma once

#include "forms/roles.h"

struct Ui_AnaState2 {
    QWidget *AnaState2;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
