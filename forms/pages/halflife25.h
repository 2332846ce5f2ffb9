// Form of page 25 ("HalfLife"): the half-life of a single-component decay
// fitted to a list of time channels, edited through a three-row data window.
#pragma once

#include "forms/roles.h"

// Page 25's widgets and layouts, one pointer each, with PageNumber tying the struct to that page.
// The two overrides of form::PageForm give the builder and the focus code their access.
struct Ui_HalfLife25 : form::PageForm {
    // A compile-time constant, so the page number can be used in constant expressions without an
    // instance.
    static constexpr int PageNumber = 25;

    QWidget *HalfLife25;
    QGridLayout *gridLayout_127;
    QTextBrowser *Memo25;
    QGridLayout *gridLayout_261;
    QVBoxLayout *verticalLayout_7;
    QGridLayout *gridLayout_77;
    QLineEdit *Edit25_B0;
    QLabel *Label25_1;
    QLineEdit *Edit25_N;
    QLineEdit *Edit25_width;
    QLabel *Label25_2;
    QLabel *Label25_3;
    QGroupBox *groupBox25_1;
    QVBoxLayout *verticalLayout_2;
    // There are nine option buttons, RB25_ps to RB25_a, one per time unit named in their fields,
    // declared under groupBox25_1.
    QRadioButton *RB25_ps;
    QRadioButton *RB25_ns;
    QRadioButton *RB25_microsec;
    QRadioButton *RB25_ms;
    QRadioButton *RB25_s;
    QRadioButton *RB25_min;
    QRadioButton *RB25_h;
    QRadioButton *RB25_d;
    QRadioButton *RB25_a;
    QGroupBox *groupBox25_2;
    QGridLayout *gridLayout_78;
    QLabel *Label25_6;
    QLabel *Static25_n1;
    // BitBtn25_up and BitBtn25_down are push buttons declared between the window's row fields.
    QPushButton *BitBtn25_up;
    // Despite their prefix, Static25_ch1 to Static25_ch3 are line edits, while Static25_n1 to
    // Static25_n3 are labels. Code that reads or writes them must use the matching Qt type.
    QLineEdit *Static25_ch3;
    QLineEdit *Edit25_n3;
    QLineEdit *Edit25_n1;
    QLabel *Static25_n2;
    QLabel *Label25_4;
    QLineEdit *Static25_ch1;
    QLabel *Label25_5;
    QLineEdit *Static25_ch2;
    QLabel *Static25_n3;
    QLineEdit *Edit25_n2;
    QPushButton *BitBtn25_down;
    QLabel *Label25_10;
    QLabel *Label25_T;
    QLabel *Label25_units;
    QLabel *Label25_11;
    QLabel *Label25_err;
    QGroupBox *groupBox25_3;
    QGridLayout *gridLayout_76;
    // RB25_dec and RB25_incr are the two option buttons declared under groupBox25_3.
    QRadioButton *RB25_dec;
    QRadioButton *RB25_incr;
    QLabel *label_5;
    QLabel *Label25_warn;

    // setupPage takes the builder by reference and returns a QWidget pointer. focusStretch is
    // const and adds to the chain it is given.
    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
