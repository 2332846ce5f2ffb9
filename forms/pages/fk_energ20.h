// Form of page 20 ("FK_Energ").
#pragma once

#include "forms/roles.h"

struct Ui_FK_Energ20 {
    QWidget *FK_Energ20;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
