// Form of page 9 ("Compton"): Compton scattering.
#pragma once

#include "forms/roles.h"

// Raw pointers to the page-9 widgets, each indeterminate until setupPage assigns it.
struct Ui_Compon9 : form::PageForm {
    static constexpr int PageNumber = 9;

    QWidget *Compon9;
    QGridLayout *gridLayout_105;
    QGridLayout *gridLayout_3;
    QGridLayout *gridLayout_16;
    QTextBrowser *Memo9;
    QLabel *Label9_1;
    QLineEdit *Edit9_E;
    QLabel *Label9_2;
    QLineEdit *Edit9_theta;
    QLabel *Static9_1;
    QLabel *Label9_6;
    QLabel *Static9_2;
    QLabel *Static9_3;
    QLabel *Label9_5;
    QLabel *Label9_4;
    // Label9_scat, Label9_compton and Label9_angle are the three output fields, and Label9_4 to
    // Label9_6 hold their units.
    QLabel *Label9_scat;
    QLabel *Label9_compton;
    QLabel *Label9_angle;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
