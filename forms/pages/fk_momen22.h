// Form of page 22 ("FK_Momen"): Fermi-Kurie analysis of beta- counts measured in momentum.
#pragma once

#include "forms/roles.h"

// One pointer per layout and widget of page 22. Every field is assigned in setupPage and twelve
// are read by focusStretch.
struct Ui_FK_Momen22 : form::PageForm {
    // The page number, 22, which the widget names on this form also carry.
    static constexpr int PageNumber = 22;

    QWidget *FK_Momen22;
    QGridLayout *gridLayout_176;
    QGridLayout *gridLayout_124;
    QGridLayout *gridLayout_116;
    QLabel *Label22_1;
    QLineEdit *Edit22_Z;
    QGroupBox *groupBox22_4;
    QGridLayout *gridLayout_74;
    QLineEdit *Edit22_A;
    QLabel *Label22_47;
    QLineEdit *Edit22_B;
    QLabel *Label22_46;
    // Despite the Memo21 name, this belongs to page 22 and is a QLabel holding the momentum
    // calibration note.
    QLabel *Memo21_3;
    QPushButton *Button22_Calculate;
    QGridLayout *gridLayout_175;
    QGroupBox *groupBox22_1;
    QGridLayout *gridLayout_72;
    QLabel *Label22_43;
    QLineEdit *Edit22_End;
    QLineEdit *Edit22_Start;
    QLabel *Label22_42;
    QGroupBox *groupBox20_5;
    QGridLayout *gridLayout_73;
    QLabel *Label22_15;
    QLabel *Label22_16;
    QPushButton *BitBtn22_up;
    QLabel *Static22_ch1;
    QLabel *Static22_e1;
    QLabel *Static22_f1;
    QPushButton *BitBtn22_down;
    QLabel *Static22_ch2;
    QLabel *Static22_e2;
    QLineEdit *Edit22_n2;
    QLabel *Static22_f2;
    QLabel *Static22_ch3;
    QLabel *Static22_e3;
    QLineEdit *Edit22_n3;
    QLabel *Static22_f3;
    QLabel *Label22_17;
    QLabel *Label22_18;
    QLineEdit *Edit22_n1;
    QLabel *Label22_err2;
    QLabel *Label22_err1;
    // Declared last, matching its creation last in setupPage; it is still the first entry
    // focusStretch appends.
    QTextBrowser *Memo22;

    QWidget *setupPage(form::PageBuilder &b) override;
    // Must run after setupPage, since it reads the pointers that setupPage assigns.
    void focusStretch(form::FocusChain &chain) const override;
};
