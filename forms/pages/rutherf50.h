// Form of page 50 ("Rutherf"): Rutherford-scattering cross section.
#pragma once

#include "forms/roles.h"

// Widget pointers of page 50, all assigned by setupPage. Label50_CS receives the cross section and
// Label50_rec is the recommendation label. PageNumber can be read from the type without an
// instance.
struct Ui_Rutherf50 : form::PageForm {
    static constexpr int PageNumber = 50;

    QWidget *Rutherf50;
    QGridLayout *gridLayout_160;
    QTextBrowser *Memo50;
    QGridLayout *gridLayout_81;
    QLabel *Label50_1;
    QLineEdit *Edit50_Z1;
    QLabel *Label50_2;
    QLineEdit *Edit50_M1;
    QLabel *Label50_3;
    QLineEdit *Edit50_E;
    QLabel *Label50_4;
    QLineEdit *Edit50_Z2;
    QLabel *Label50_5;
    QLineEdit *Edit50_M2;
    QLabel *Label50_6;
    QLineEdit *Edit50_Angle;
    QGridLayout *gridLayout_118;
    QLabel *Label50_7;
    QLabel *Label50_CS;
    QLabel *Label50_8;
    QLabel *Label50_rec;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
