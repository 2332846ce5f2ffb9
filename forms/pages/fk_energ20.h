// Form of page 20 ("FK_Energ"): Fermi-Kurie analysis of beta- counts measured in energy.
#pragma once

#include "forms/roles.h"

// Every pointer here is assigned by setupPage in fk_energ20.cpp; none has an initializer, so none
// may be read before that call. Memo20_2 is a QLabel that shows the calibration formula, while
// Memo20 is the QTextBrowser help text. The data window's panels Static20_chN, Static20_eN and
// Static20_fN and the edits Edit20_nN run for N from 1 to 3, one per shown row. BitBtn20_up and
// BitBtn20_down are plain QPushButtons.
struct Ui_FK_Energ20 : form::PageForm {
    static constexpr int PageNumber = 20;

    QWidget *FK_Energ20;
    QGridLayout *gridLayout_172;
    QGridLayout *gridLayout_121;
    QGroupBox *groupBox20_2;
    QGridLayout *gridLayout_66;
    QLabel *Label20_41;
    QLabel *Label20_40;
    QLabel *Memo20_2;
    QLineEdit *Edit20_B;
    QLineEdit *Edit20_A;
    QPushButton *Button20_Calculate;
    QHBoxLayout *horizontalLayout_5;
    QLabel *Label20_1;
    QLineEdit *Edit20_Z;
    QGridLayout *gridLayout_171;
    QLabel *Label20_err2;
    QGroupBox *groupBox20_1;
    QGridLayout *gridLayout_65;
    QLineEdit *Edit20_End;
    QLineEdit *Edit20_Start;
    QLabel *Label20_42;
    QLabel *Label20_43;
    QGroupBox *groupBox20_3;
    QGridLayout *gridLayout_27;
    QLabel *Label20_10;
    QLabel *Static20_ch1;
    QLabel *Static20_f2;
    QLabel *Static20_f3;
    QLabel *Label20_13;
    QPushButton *BitBtn20_down;
    QLineEdit *Edit20_n2;
    QLabel *Static20_e1;
    QLabel *Label20_12;
    QLabel *Static20_e2;
    QLabel *Static20_f1;
    QLabel *Static20_ch3;
    QLineEdit *Edit20_n3;
    QLabel *Static20_ch2;
    QPushButton *BitBtn20_up;
    QLabel *Label20_11;
    QLineEdit *Edit20_n1;
    QLabel *Static20_e3;
    QLabel *Label20_err1;
    QTextBrowser *Memo20;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
