// The form's skeleton and the role factories: the pages, the tool bar, the
// focus chain's head, the help document and the settings that each role fixes.
#include "forms/pages/hionloss26.h"
#include "forms/pages/hionstop27.h"
#include "forms/pages/mathpack37.h"
#include "app/catalogue.h"
#include "forms/roles.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QTextBrowser>

using namespace testsupport;

class FormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesInTheWindow();
    void focusChainStartsAtLauncher();
    void helpDocument();
    void roleSettings();
    void smallPages();

private:
    Built built;
};

void FormTest::initTestCase()
{
    built = buildWindow(Pages::AllPages);
}

void FormTest::pagesInTheWindow()
{
    VCalculator &w = *built.window;
    QCOMPARE(w.ui->tabWidget->count(), 0);
    for (const Program &p : programCatalogue) {
        QWidget *page = w.pageWidget(p.page);
        QVERIFY(page);
        QCOMPARE(page->window(), static_cast<QWidget *>(&w));
    }
    QVERIFY(w.ui->tabWidget->tabsClosable());
    QVERIFY(w.ui->tabWidget->isMovable());
    QCOMPARE(w.windowIcon().isNull(), false);
}

void FormTest::focusChainStartsAtLauncher()
{
    VCalculator &w = *built.window;
    // Page by page from the launcher: pages 26 and 27 are one help browser each.
    const QStringList order = focusChainFrom(w.ui->scrollArea, 400);
    QCOMPARE(order.first(), QStringLiteral("scrollArea"));
    QVERIFY(order.indexOf("Memo26") > 0);
    QCOMPARE(order.at(order.indexOf("Memo26") + 1), QStringLiteral("Memo27"));
    QVERIFY(order.indexOf("Memo27") < order.indexOf("Memo37"));
}

void FormTest::helpDocument()
{
    const QString html = form::helpDocument({"a < b & c", "mg/cm^{2} and T_{1/2}"});
    QVERIFY(html.startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\""));
    QVERIFY(html.contains("<meta name=\"qrichtext\" content=\"1\" />"));
    QVERIFY(html.contains("font-size:9pt; font-weight:400;"));
    QVERIFY(html.contains("<span style=\" color:#ffffff;\">a &lt; b &amp; c</span>"));
    QVERIFY(html.contains("<span style=\" color:#ffffff;\">mg/cm</span>"
                          "<span style=\" color:#ffffff; vertical-align:super;\">2</span>"));
    QVERIFY(html.contains("<span style=\" color:#ffffff; vertical-align:sub;\">1/2</span>"));
    QCOMPARE(html.count("<p align=\"center\""), 2);

    const QString inherited = form::helpDocument({"x"}, form::HelpFont::Inherited);
    QVERIFY(inherited.contains("font-size:9.75pt"));
    QVERIFY(inherited.contains("<span style=\" font-size:9pt; color:#ffffff;\">x</span>"));

    QTextDocument doc;
    doc.setHtml(html);
    QCOMPARE(doc.toPlainText(), QStringLiteral("a < b & c\nmg/cm2 and T1/2"));
}

void FormTest::roleSettings()
{
    QWidget page;
    form::TextSetters texts;
    form::PageBuilder b(texts);
    QWidget *p = b.page("P");
    QGridLayout *g = b.pageGrid("g");
    QGridLayout *inner = b.grid(form::cell(g, 1, 0), "inner");
    QLineEdit *in = b.input(form::cell(inner, 0, 1), "in", "42", {80, 100});
    QLabel *res = b.result(form::cell(inner, 0, 2), "res", "1.5", 80);
    QLabel *cap = b.caption(form::cell(inner, 0, 0, form::Right), "cap", "Energy");
    QGroupBox *box = b.group(form::cell(g, 2, 0), "box", "Title");
    QGridLayout *onBox = b.gridOn(box, "onBox");
    QRadioButton *opt = b.option(form::cell(onBox, 0, 0), "opt", "one", true);
    QPushButton *up = b.arrowUp(form::cell(onBox, 1, 0), "BitBtn0_up");

    QCOMPARE(g->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(inner->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(onBox->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(in->parentWidget(), p);
    QCOMPARE(opt->parentWidget(), static_cast<QWidget *>(box));
    QCOMPARE(in->minimumSize(), QSize(80, 20));
    QCOMPARE(in->maximumWidth(), 100);
    QCOMPARE(in->alignment(), Qt::AlignCenter);
    QCOMPARE(res->font().bold(), true);
    QCOMPARE(res->palette().color(QPalette::Active, QPalette::WindowText), QColor(170, 0, 0));
    QCOMPARE(res->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(120, 120, 120));
    QCOMPARE(cap->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(inner->itemAtPosition(0, 0)->alignment(), Qt::AlignRight);
    QVERIFY(opt->isChecked());
    QVERIFY(!up->icon().isNull());
    QVERIFY(up->text().isEmpty());
    // Texts wait for the translation step.
    QVERIFY(in->text().isEmpty());
    for (const auto &set : texts)
        set();
    QCOMPARE(in->text(), QStringLiteral("42"));
    QCOMPARE(box->title(), QStringLiteral("Title"));
    delete p;
}

void FormTest::smallPages()
{
    VCalculator &w = *built.window;
    QCOMPARE(w.page<Ui_HIonLoss26>().Memo26->toPlainText().left(40), QStringLiteral("The mean energy loss of heavy ions in a "));
    QVERIFY(w.page<Ui_HIonStop27>().Memo27->toPlainText().endsWith("for most purposes. "));
    QCOMPARE(w.page<Ui_MathPack37>().Memo37->toPlainText(), QStringLiteral("SOME SIMPLE MATHEMATICS PROGRAMS AND FORMULAE"));
    QCOMPARE(w.page<Ui_MathPack37>().Memo37->maximumHeight(), 35);
    QCOMPARE(w.page<Ui_HIonLoss26>().Label26_rec->font().pointSize(), 11);
    QVERIFY(w.page<Ui_HIonLoss26>().Label26_rec->text().contains("Recomendation: use the Physical calculator of the DARO"));
    QCOMPARE(w.page<Ui_MathPack37>().Label29->font().pointSize(), 11);
    QVERIFY(w.page<Ui_MathPack37>().Label29->text().contains("Under construction !"));
    // Page 27 builds its recommendation before its help browser.
    QCOMPARE(w.page<Ui_HIonStop27>().gridLayout_128->itemAtPosition(0, 0)->widget(), static_cast<QWidget *>(w.page<Ui_HIonStop27>().Memo27));
}

QTEST_MAIN(FormTest)
#include "tst_form.moc"
