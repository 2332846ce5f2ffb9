// Form of page 24 ("GamSpeed"): Weisskopf estimates of gamma-ray half-lives
// and the global B(E2; up) prediction for the first 2+ state.
#pragma once

#include "forms/roles.h"

// One pointer per layout and widget of page 24. setupPage assigns all of them, and focusStretch
// reads only Memo24 and the three input fields.
struct Ui_GamSpeed24 : form::PageForm {
    // The page number, 24, which also appears in most of the widget names here.
    static constexpr int PageNumber = 24;

    // The page widget that setupPage creates first and returns.
    QWidget *GamSpeed24;
    QGridLayout *gridLayout_126;
    QTextBrowser *Memo24;
    // Inputs grid, electric grid, magnetic grid and B(E2) grid respectively; all four are created
    // before any of their cells are filled.
    QGridLayout *gridLayout_200;
    QGridLayout *gridLayout_202;
    QGridLayout *gridLayout_203;
    QGridLayout *gridLayout_201;
    QLabel *Label24_1;
    QLineEdit *Edit24_Z;
    QLabel *Label24_2;
    QLineEdit *Edit24_A;
    QLabel *Label24_3;
    QLineEdit *Edit24_E;
    // The MeV unit label beside the energy field, in column 2 of the inputs grid.
    QLabel *Label9;
    QLabel *Label24_10;
    QLabel *Label24_11;
    QLabel *Label24_e5;
    QLabel *Label24_5;
    QLabel *Label24_6;
    QLabel *Label24_7;
    QLabel *Label24_4;
    QLabel *Label24_14;
    QLabel *Label24_e4;
    QLabel *Label24_9;
    QLabel *Label24_e1;
    QLabel *Label24_e2;
    QLabel *Label24_8;
    QLabel *Label24_12;
    QLabel *Label24_e3;
    QLabel *Label24_16;
    // Label32–Label36 are the M1–M5 captions of the magnetic grid, declared out of order.
    QLabel *Label34;
    QLabel *Label24_15;
    QLabel *Label32;
    QLabel *Label24_19;
    QLabel *Label33;
    QLabel *Label24_17;
    QLabel *Label24_18;
    QLabel *Label36;
    QLabel *Label35;
    QLabel *Label24_m1;
    QLabel *Label24_m2;
    QLabel *Label24_m3;
    QLabel *Label24_m4;
    QLabel *Label24_m5;
    // The only plain label, placed beside the M1 row in column 3.
    QLabel *label_4;
    QLabel *Static24_1;
    QLabel *Static24_4;
    QLabel *Static24_2;
    QLabel *Static24_5;
    QLabel *Static24_3;
    QLabel *Static24_26;
    QLabel *Static24_B;
    QLabel *Static24_G;
    QLabel *Static24_T;

    QWidget *setupPage(form::PageBuilder &b) override;
    // Must be called after setupPage, since it reads fields that only setupPage assigns.
    void focusStretch(form::FocusChain &chain) const override;
};
