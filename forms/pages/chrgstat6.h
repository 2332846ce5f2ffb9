// Form of page 6 ("ChrgStat").
#pragma once

#include "forms/roles.h"

struct Ui_ChrgStat6 {
    QWidget *ChrgStat6;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
