// Form of page 55 ("WeighAve").
#pragma once

#include "forms/roles.h"

struct Ui_WeighAve55 {
    QWidget *WeighAve55;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
