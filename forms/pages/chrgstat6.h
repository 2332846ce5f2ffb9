// Form of page 6 ("ChrgStat"): the mean equilibrium charge state of heavy ions.
#pragma once

#include "forms/roles.h"

// Pointers to the charge-state page's widgets and layouts, assigned by setupPage.
struct Ui_ChrgStat6 : form::PageForm {
    static constexpr int PageNumber = 6;

    QWidget *ChrgStat6;
    QGridLayout *gridLayout_98;
    QTextBrowser *Memo6;
    QGridLayout *gridLayout_9;
    QLabel *Label6_6;
    QLineEdit *Edit6_Z2;
    QLabel *Label6_2;
    QLabel *Label6_average;
    QLabel *Label6_4;
    QLineEdit *Edit6_E;
    QLabel *Label6_1;
    QLabel *Label6_3;
    QLineEdit *Edit6_M;
    QLineEdit *Edit6_Z1;
    // The recommendation line placed under the input block across all three page columns.
    QLabel *Label6_rec;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
