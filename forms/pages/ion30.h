// Form of page 30 ("Ion"): ion velocity, beta and magnetic rigidity.
#pragma once

#include "forms/roles.h"

// Holds one pointer per widget and layout that page 30's setupPage assigns. PageNumber 30 ties the
// struct to that page.
struct Ui_Ion30 : form::PageForm {
    static constexpr int PageNumber = 30;

    QWidget *Ion30;
    QGridLayout *gridLayout_131;
    QTextBrowser *Memo30;
    QGridLayout *gridLayout_32;
    QGridLayout *gridLayout_31;
    QLabel *Label30_1;
    QLineEdit *Edit30_E;
    QLabel *Label30_4;
    QLabel *Label30_2;
    QLineEdit *Edit30_A;
    QLabel *Label30_5;
    QLabel *Label30_3;
    QLineEdit *Edit30_Q;
    QLabel *Label30_6;
    QLabel *Label30_7;
    QLabel *Label30_10;
    QLabel *Label30_11;
    QLabel *Label30_9;
    QLabel *Label30_12;
    // Label30_V, Label30_beta and Label30_Brho are the three result labels. The other Label30
    // fields are captions, units and the recommendation.
    QLabel *Label30_V;
    QLabel *Label30_beta;
    QLabel *Label30_Brho;
    QLabel *Label30_rec;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
