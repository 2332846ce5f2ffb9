// Form of page 2 ("AnaState"): Coulomb displacement energy between analog states.
#pragma once

#include "forms/roles.h"

// Pointers to the analog-state page's widgets and layouts. All are assigned by setupPage and have
// no value before it runs.
struct Ui_AnaState2 : form::PageForm {
    static constexpr int PageNumber = 2;

    QWidget *AnaState2;
    QGridLayout *gridLayout_94;
    QTextBrowser *Memo2;
    QGridLayout *gridLayout_5;
    QLineEdit *Edit2_A;
    QLabel *Label2_1;
    QLabel *Label2_2;
    QLineEdit *Edit2_Z;
    QGroupBox *groupBox2_1;
    QGridLayout *gridLayout_20;
    QLineEdit *Edit2_R1;
    QLineEdit *Edit2_Ma;
    QLineEdit *Edit2_Mp;
    // The three options share one group box, and each one stands beside the fields it uses: R1 for
    // the first option, Ma and Mp for the second, and none for the third.
    QRadioButton *RadioButton2_1;
    QRadioButton *RadioButton2_3;
    QRadioButton *RadioButton2_2;
    QGridLayout *gridLayout_6;
    QLabel *Label2_Excitation;
    QLabel *Label2_5;
    QLabel *Label2_Delta;
    QLabel *Label2_6;
    QLabel *Label2_8;
    QLabel *Label2_7;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
