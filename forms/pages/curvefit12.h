// Form of page 12 ("CurveFit"): least-squares polynomial fit of a list of points.
#pragma once

#include "forms/roles.h"

// Raw pointers to the page-12 widgets: layouts first, then widgets in creation order. All are
// indeterminate until setupPage assigns them.
struct Ui_CurveFit12 : form::PageForm {
    static constexpr int PageNumber = 12;

    QWidget *CurveFit12;
    QGridLayout *gridLayout_112;
    QVBoxLayout *verticalLayout_15;
    QVBoxLayout *verticalLayout_4;
    QGridLayout *gridLayout_13;
    QVBoxLayout *verticalLayout_17;
    QVBoxLayout *verticalLayout_16;
    QGridLayout *gridLayout_110;
    QHBoxLayout *horizontalLayout_4;
    QTextBrowser *Memo12;
    QGroupBox *RadioGroup12;
    QRadioButton *RB12_1;
    QRadioButton *RB12_2;
    QRadioButton *RB12_3;
    QRadioButton *RB12_4;
    QGroupBox *groupBox;
    QLabel *Label12_10;
    QLabel *Label12_11;
    QLabel *Label12_12;
    // BitBtn12_up and BitBtn12_down flank the point rows made of Static12_n, Edit12_xn and
    // Edit12_yn, for n from 1 to 3.
    QPushButton *BitBtn12_up;
    QLabel *Static12_1;
    QLineEdit *Edit12_x1;
    QLineEdit *Edit12_y1;
    QLabel *Static12_2;
    QLineEdit *Edit12_x2;
    QLineEdit *Edit12_y2;
    QPushButton *BitBtn12_down;
    QLabel *Static12_3;
    QLineEdit *Edit12_x3;
    QLineEdit *Edit12_y3;
    // Memo12_2 is a frameless label, not a text browser, that states the input rules for the
    // scales.
    QLabel *Memo12_2;
    QLabel *Label12_1;
    QLineEdit *Edit12_N;
    QLabel *Label12_2;
    QLineEdit *Edit12_Order;
    // Label12_err and Label12_err2 are the two red warnings, for a logarithm argument and for the
    // polynomial order.
    QLabel *Label12_err;
    QLabel *Label12_err2;
    QPushButton *Button12_Calculate;
    QLabel *Label12_test;
    QLineEdit *Edit12_test;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
