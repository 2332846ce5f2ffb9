// Form of page 22 ("FK_Momen").
#pragma once

#include "forms/roles.h"

struct Ui_FK_Momen22 {
    QWidget *FK_Momen22;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
