// Form of page 41 ("NegaShap").
#pragma once

#include "forms/roles.h"

struct Ui_NegaShap41 {
    QWidget *NegaShap41;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
