// Form of page 21 ("FK_EnPos"): Fermi-Kurie analysis of beta+ counts measured in energy.
#pragma once

#include "forms/roles.h"

// Holds one pointer per layout and widget of page 21. setupPage assigns every field and
// focusStretch reads twelve of them, so none may be used before setupPage has run.
struct Ui_FK_EnPos21 : form::PageForm {
    // The page number, 21, which also appears in the widget and layout names of this form.
    static constexpr int PageNumber = 21;

    QWidget *FK_EnPos21;
    QGridLayout *gridLayout_174;
    QTextBrowser *Memo21;
    QGridLayout *gridLayout_122;
    QGroupBox *groupBox21_2;
    QGridLayout *gridLayout_75;
    QLabel *Label21_40;
    QLineEdit *Edit21_B;
    QLineEdit *Edit21_A;
    // Despite the Memo prefix this is a QLabel holding the calibration note; the help text Memo21
    // is the QTextBrowser.
    QLabel *Memo21_2;
    QLabel *Label21_41;
    QPushButton *Button21_Calculate;
    QHBoxLayout *horizontalLayout;
    QLabel *Label21_1;
    QLineEdit *Edit21_Z;
    QGridLayout *gridLayout_173;
    QLabel *Label21_err2;
    QGroupBox *groupBox21_1;
    QGridLayout *gridLayout_70;
    QLineEdit *Edit21_End;
    QLabel *Label21_42;
    QLabel *Label21_43;
    QLineEdit *Edit21_Start;
    QGroupBox *groupBox20_4;
    QGridLayout *gridLayout_71;
    QLabel *Static21_f2;
    QLineEdit *Edit21_n2;
    QLineEdit *Edit21_n3;
    QLabel *Static21_f1;
    QLabel *Label21_13;
    QLineEdit *Edit21_n1;
    QLabel *Label21_11;
    QLabel *Static21_e1;
    QLabel *Static21_ch1;
    QLabel *Static21_ch3;
    QPushButton *BitBtn21_down;
    QLabel *Label21_14;
    QLabel *Static21_e3;
    QLabel *Static21_ch2;
    QLabel *Label21_12;
    QLabel *Static21_f3;
    QPushButton *BitBtn21_up;
    QLabel *Static21_e2;
    QLabel *Label21_err1;

    QWidget *setupPage(form::PageBuilder &b) override;
    // Reads fields assigned in setupPage, so it has to be called after that method.
    void focusStretch(form::FocusChain &chain) const override;
};
