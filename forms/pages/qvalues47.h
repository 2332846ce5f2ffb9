// Form of page 47 ("Qvalues"): the Q-value of a reaction from atomic masses.
#pragma once

#include "forms/roles.h"

// setupPage assigns every pointer here, including the note label named label; focusStretch reads
// only Memo47.
struct Ui_Qvalues47 : form::PageForm {
    static constexpr int PageNumber = 47;

    QWidget *Qvalues47;
    QGridLayout *gridLayout_55;
    QTextBrowser *Memo47;
    QGridLayout *gridLayout_54;
    QLabel *Label47_5;
    QLabel *Label47_9;
    QLabel *Label47_3;
    QLabel *Label47_2;
    QLabel *Label47_1;
    // Edit47_1 and Edit47_2 hold M1 and M2, Edit47_3 to Edit47_6 hold M3 to M6, and Edit47_N holds
    // the number of products.
    QLineEdit *Edit47_1;
    QLabel *Label47_4;
    QLineEdit *Edit47_2;
    QLineEdit *Edit47_3;
    QLabel *Label47_6;
    QLineEdit *Edit47_4;
    QLineEdit *Edit47_N;
    // The note that reads mass in atomic mass units, under the input masses.
    QLabel *label;
    QLabel *Label47_7;
    QLineEdit *Edit47_5;
    QLabel *Label47_8;
    QLineEdit *Edit47_6;
    QLabel *Label47_Q;
    QLabel *Label47_12;
    QLabel *Label47_10;
    QLabel *Label47_rec;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
