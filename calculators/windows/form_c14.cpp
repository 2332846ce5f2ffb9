/*
 * Shows a fixed table of absorber densities and Z(eff) values as rich text in a read-only browser,
 * with a note on Z(eff) of composite absorbers. Ui_Form_c14::setupUi builds the frame through
 * tablewindow::setupFrame, which assigns verticalLayout and textBrowser. retranslateUi then writes
 * the title and the table into them. Form_c14 owns one Ui_Form_c14 and runs setupUi on itself. The
 * Ui object can also dress any other QWidget.
 */
#include "calculators/windows/form_c14.h"
#include "calculators/windows/tablewindow.h"

#include <QCoreApplication>
#include <QTextBrowser>

// Order matters: the frame must exist before retranslateUi writes into textBrowser. Slot
// connection comes last, so that it sees the named children.
void Ui_Form_c14::setupUi(QWidget *Form_c14)
{
    // verticalLayout and textBrowser are passed by reference and assigned inside setupFrame. Both
    // widgets are children of the form, so Qt deletes them with it and this Ui object never frees
    // them. 381 x 582 is the starting size in pixels.
    tablewindow::setupFrame(Form_c14, "Form_c14", QSize(381, 582), verticalLayout, textBrowser);
    // Must follow setupFrame, since textBrowser has no usable value before it. It can also be
    // called again later to rewrite the title and the whole table from the current translation.
    retranslateUi(Form_c14);
    // Connects slots of the form named on_<child object name>_<signal> to those children. It
    // depends on the object names set in setupFrame, which is why it runs after them.
    QMetaObject::connectSlotsByName(Form_c14);
}

// Only sets text and never creates widgets, so setupUi must already have run on the same Ui
// object.
void Ui_Form_c14::retranslateUi(QWidget *Form_c14)
{
    // The context "Form_c14" and the exact source strings are the translation keys, and without a
    // loaded translation the source text is shown unchanged. Any edit to the title or to the HTML
    // changes its key, so an existing translation stops matching. The style white-space: pre-wrap
    // keeps the runs of spaces in the rows from collapsing. Table rows carry margin-bottom:3px,
    // while the header and the notes use 0.
    Form_c14->setWindowTitle(QCoreApplication::translate("Form_c14", "Density table"));
    // One paragraph per line of the table; spaces and tabs align the columns.
    textBrowser->setHtml(QCoreApplication::translate("Form_c14",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:9.75pt; font-weight:400; font-style:normal;\">\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">                        density           Z(eff)</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">______________(g/cm</span><span style=\" font-size:9pt; vertical-align:super;\">3</span><span style=\" font-size:9pt;\">)________or Z___________</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">            </span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  Be                  1.85               4</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  Al                   2.7                 13</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  Si                   2.33                14</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  Fe                   7.87               26</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  Cu                  8.96               29</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  Ge                  5.32               32</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  Cd                  8.65               48</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  Au                  19.3               79</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  Pb                  11.35              82</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  U                    18.95             92</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  NE Pl.Scint     1.032              6.5</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  NaI                 3.67               46.6</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  BaF2              4.89                43.8</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  BGO               7.13                62.5</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  Lucite             1.19               6.6</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  Paraffin          0.85                5</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  Polyethylene  .94                 5.5</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  Mylar              1.4                 7</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:3px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  Glass              2.5                 8</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">  </span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">(SOME LOW Z(eff) VALUES ARE ONLY ESTIMATES)</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">FOR A COMPOSITE ABSORBER,</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">Z = Z(eff) =[Sum of a(i) * Z(i)],</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">WHERE a(i) = FRACTION BY WEIGHT OF ELEMENT</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:9pt;\">Z(i). Sum of the a(i)'s = 1.</span></p></body></html>"));
}

// ui is created before the body runs, so setupUi can use it at once. The unique_ptr frees only the
// Ui object, not the widgets it points to.
Form_c14::Form_c14(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui_Form_c14>())
{
    ui->setupUi(this);
    // Set after the frame is built and before the window is shown, since changing the flags of a
    // shown widget hides it. With Qt::Dialog the widget becomes a window of its own even when
    // parent is non-null.
    setWindowFlags(tablewindow::DialogFlags);
}

// The unique_ptr deletes only the Ui object. The layout and the browser are deleted by the QWidget
// base as children of this window.
Form_c14::~Form_c14() = default;
