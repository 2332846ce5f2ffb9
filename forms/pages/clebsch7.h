// Form of page 7 ("Clebsch"): one Clebsch-Gordan coefficient.
#pragma once

#include "forms/roles.h"

// Raw pointers to the page-7 widgets. No field has an initialiser, so each pointer is
// indeterminate until it is set.
struct Ui_Clebsch7 : form::PageForm {
    // Matches the digit 7 in every object name below, such as Memo7 and Edit7_J1.
    static constexpr int PageNumber = 7;

    QWidget *Clebsch7;
    QGridLayout *gridLayout_103;
    QTextBrowser *Memo7;
    QGridLayout *gridLayout_10;
    // The three J and three M fields are the input quantum numbers, and Label7_C shows the
    // coefficient.
    QLineEdit *Edit7_J1;
    QLabel *Label7_1;
    QLabel *Label7_3;
    QLabel *Label7_4;
    QLabel *Label7_6;
    QLineEdit *Edit7_M1;
    QLineEdit *Edit7_M3;
    QLineEdit *Edit7_J2;
    QLabel *Label7_5;
    QLabel *Label7_2;
    QLineEdit *Edit7_J3;
    QLineEdit *Edit7_M2;
    QHBoxLayout *horizontalLayout_3;
    QLabel *Label7_7;
    QLabel *Label7_C;

    QWidget *setupPage(form::PageBuilder &b) override;
    // Declared const, so it only reads the stored pointers to fill the chain and never changes the
    // form.
    void focusStretch(form::FocusChain &chain) const override;
};
