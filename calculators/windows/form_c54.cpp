/*
 * Shows a fixed table of target and window materials with density, heat conductivity, melting
 * point and emissivity. A note on the sources of the values comes first, and rough emissivities of
 * other materials come last. Ui_Form_c54::setupUi enables the form and lets
 * tablewindow::setupFrame build its layout and browser, then retranslateUi fills the title and the
 * table. Form_c54 owns one Ui_Form_c54 and turns itself into a dialog-type window.
 */
#include "calculators/windows/form_c54.h"
#include "calculators/windows/tablewindow.h"

#include <QCoreApplication>
#include <QTextBrowser>

// Calls must keep this order: the frame first so textBrowser exists, the text next, and slot
// connection last, once the children carry their names.
void Ui_Form_c54::setupUi(QWidget *Form_c54)
{
    // A new QWidget is already enabled, so this only matters if the caller disabled the form
    // before setupUi. A widget under a disabled parent stays disabled regardless.
    Form_c54->setEnabled(true);
    // 565 x 544 pixels is the starting size. setupFrame keeps any object name the form already
    // has, and names it "Form_c54" only when it has none.
    tablewindow::setupFrame(Form_c54, "Form_c54", QSize(565, 544), verticalLayout, textBrowser);
    // Fills the browser created just before, and must not run earlier, since textBrowser is not
    // assigned until setupFrame.
    retranslateUi(Form_c54);
    // Connects form slots named on_<child name>_<signal> to verticalLayout and textBrowser. If no
    // slot has such a name, nothing is connected.
    QMetaObject::connectSlotsByName(Form_c54);
}

// Only sets text, so it can be called again at any time after setupUi and rebuilds the same table
// from the current translation.
void Ui_Form_c54::retranslateUi(QWidget *Form_c54)
{
    // The context "Form_c54" with the exact title and HTML source is the translation key, and an
    // edit to either loses its existing translation. Columns here are tab-separated. The header
    // names six columns, and rows with fewer values end early, leaving the remaining cells blank.
    // A material name that reaches past a tab stop shifts its whole row one column to the right.
    // The &gt; entities stand for a literal > and must stay escaped.
    Form_c54->setWindowTitle(QCoreApplication::translate("Form_c54", "Auxiliary data table"));
    // One paragraph per line of the table; spaces and tabs align the columns.
    textBrowser->setHtml(QCoreApplication::translate("Form_c54",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:9.75pt; font-weight:400; font-style:normal;\">\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">The data in this table are from different sources, and are in some cases averages </span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">or estimates only. If a range is given for the emissivity E, it corresponds approximately </span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">to temperatures from 100 C to 500 C. In many cases, the actual emissivity E is close </span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">to that of the oxidized case. K decreases slightly with T.</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">      </span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt; color:#0000ff;\">    MATERIAL     \tRHO\tK\tT(melt.)\te\te</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:6px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt; color:#0000ff;\">                         \t(g/cm</span><span style=\" font-size:10pt; color:#0000ff; vertical-align:super;\">3</span><span style=\" font-size:10pt; color:#0000ff;\">)\t(W/mK)\t(C)\t(unoxid.)\t(oxid.)</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Ag                 \t10.5\t418\t961\t.02-.35</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Al                  \t2.70\t238\t660\t.02-.06\t.15</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Au                 \t19.3\t311\t1063\t.02-.03</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Be                 \t1.85\t230\t1278</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Cd                 \t8.65\t92\t321</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Cu                 \t8.96\t400\t1083\t.02\t.6</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Fe                 \t7.87\t82\t1535\t.05\t.74</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Ni                  \t8.90\t90\t1453\t.045-.12\t.4</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Pb                 \t11.35\t35\t328\t.05\t.63</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Sn                 \t5.75\t63\t232\t.04</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Ta                 \t16.6\t54\t2996\t.2</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">     U                 \t18.9\t25\t1132\t.54</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    W                  \t9.3\t170\t3380\t.024-.071</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Zr                 \t6.53\t21\t1852</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Graphite       \t2.25\t0.49\t&gt;3550\t.81</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Havar           \t8.3\t14.1\t&gt;1000</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Kapton          \t1.42\t.1-.35\t300</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Mica Musc.   \t2.8\t.5-.7\t500-900</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Mylar            \t1.4\t.15-.4\t130-170</span></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">    Teflon            \t2.2\t.2\t260</span></p>\n"
        "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;\"><br /></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:10pt;\">             Approx. e's: Brick .75, Cast iron .2-.6, Paints .4-.9, Paper .8-.9</span></p></body></html>"));
}

// ui exists before the body runs, so setupUi can be called on it at once. It holds only pointers
// to widgets that this window owns.
Form_c54::Form_c54(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui_Form_c54>())
{
    ui->setupUi(this);
    // Replaces the flags after the frame is built. With Qt::Dialog this is a separate window with
    // a title bar and a close button even when a parent is given, and it stays hidden until shown.
    setWindowFlags(tablewindow::DialogFlags);
}

// Destroys the Ui object through the unique_ptr. The widgets are deleted by QWidget as its
// children, not through ui.
Form_c54::~Form_c54() = default;
