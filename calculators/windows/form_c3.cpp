/*
 * Shows a fixed reference table of element densities in two side-by-side column pairs, then common
 * compounds with their mass fractions and densities. Ui_Form_c3::setupUi gets the frame from
 * tablewindow::setupFrame, and retranslateUi then writes the title and the HTML table into the
 * browser created there. Form_c3 owns one Ui_Form_c3 and makes itself a dialog-type window when
 * built.
 */
#include "calculators/windows/form_c3.h"
#include "calculators/windows/tablewindow.h"

#include <QCoreApplication>
#include <QTextBrowser>

// setupFrame installs a new QVBoxLayout on the form, so the form must not already have a layout:
// Qt refuses to install a second one.
void Ui_Form_c3::setupUi(QWidget *Form_c3)
{
    // 505 x 439 pixels is the starting size. The references come back pointing at the new layout
    // and browser, which belong to the form as its children.
    tablewindow::setupFrame(Form_c3, "Form_c3", QSize(505, 439), verticalLayout, textBrowser);
    // Must follow setupFrame, because textBrowser is assigned only there.
    retranslateUi(Form_c3);
    // Matches slots named on_<objectName>_<signal> against the children named in setupFrame, so it
    // runs last.
    QMetaObject::connectSlotsByName(Form_c3);
}

// Rewrites the title and the table as a whole from the current translation, so repeated calls give
// the same window.
void Ui_Form_c3::retranslateUi(QWidget *Form_c3)
{
    // The title and the whole HTML string, in context "Form_c3", are the translation keys, so
    // editing either loses its existing translation. Header rows are blue spans, with the
    // superscript 3 made by vertical-align:super. The two-column rows line up only through spaces
    // kept by white-space: pre-wrap. A literal < must be written as &lt;, as in the glass row.
    Form_c3->setWindowTitle(QCoreApplication::translate("Form_c3", "Auxiliary data table"));
    // One paragraph per line of the table; spaces and tabs align the columns.
    textBrowser->setHtml(QCoreApplication::translate("Form_c3",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:9.75pt; font-weight:400; font-style:normal;\">\n"
        "<p style=\" margin-top:10px; margin-bottom:6px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt; color:#0000ff;\">    MATERIAL (Z)   DENSITY (g/cm</span><span style=\" font-size:10pt; color:#0000ff; vertical-align:super;\">3</span><span style=\" font-size:10pt; color:#0000ff;\">)   MATERIAL (Z)   DENSITY (g/cm</span><span style=\" font-size:10pt; color:#0000ff; vertical-align:super;\">3</span><span style=\" font-size:10pt; color:#0000ff;\">)</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Be (4)               1.85                      Cd (48)            8.65</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Graphite (6)     2.25                      Sn (50)             7.28 (5.75)</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    NE Plastic (6)   1.03                      Sb (51)             6.69</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Al (13)              2.70                      Te (52)             6.24</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Si (14)              2.33                      Ta (73)             16.6</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Fe (26)             7.87                      W (74)              19.3</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Ni (28)             8.9                         Pt (78)             21.45</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Cu (29)             8.96                      Au (79)            19.3</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Ge (32)            5.32                      Pb (82)             11.34</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Pd (46)             12.0                      Bi (83)              9.75</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:6px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Ag (47)             10.5                      U (92)              18.9</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:6px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\"> ---------------------------------------------------------------------------------------</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:6px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt; color:#0000ff;\">    SOME COMPOUNDS:   MASS FRACTIONS   DENSITY (g/cm</span><span style=\" font-size:10pt; color:#0000ff; vertical-align:super;\">3</span><span style=\" font-size:10pt; color:#0000ff;\">)</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Paraffin (CnH2n+2)    .8, .2                       .85</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Lucite (C5H8O2)n       .60, .08, .32            1.18 - 1.19</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Glass (Si02 etc)          &lt;.5, &lt;.5                  2.5</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    NaI (11, 53)                .153, .847               3.67</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    BaF2 (56,9)                 .783, .217              4.89</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    BGO (Bi4Ge3O12)       .671, .175, .154     7.13</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Hevimet (W,Ni,Cu)      .9, .075, .025          17</span></p></body></html>"));
}

// make_unique builds the Ui object before the body runs. The class keeps it for the window's life,
// so the widget pointers stay reachable through ui.
Form_c3::Form_c3(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui_Form_c3>())
{
    ui->setupUi(this);
    // With Qt::Dialog the widget is a separate window even when parent is non-null, so it is not
    // drawn inside the parent. It stays hidden until shown.
    setWindowFlags(tablewindow::DialogFlags);
}

// The unique_ptr frees the Ui object, and the browser and layout go with the QWidget base as its
// children.
Form_c3::~Form_c3() = default;
