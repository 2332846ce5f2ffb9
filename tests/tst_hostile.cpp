// Every input field of every page survives hostile text, and every button
// survives being clicked afterwards: nothing crashes, hangs or trips the
// sanitizers.
#include "app/catalogue.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace testsupport;

class HostileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPage_data();
    void everyPage();

private:
    Built built;
};

void HostileTest::initTestCase()
{
    built = buildWindow();
    built.window->show();
}

void HostileTest::everyPage_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : ProgramCodes)
        QTest::newRow(qPrintable(code)) << code;
}

void HostileTest::everyPage()
{
    QFETCH(QString, code);
    VCalculator &w = *built.window;
    open(w, code);
    QWidget *page = w.ui->tabWidget->widget(0);

    const QStringList hostile = {"", "-", "1e999", "-1e999", "nan", "inf", "0", "-0", "1e-320", "99999999999",
                                 "2147483648", "-2147483649", "1,5", "abc", QString::fromUtf8("٣"),
                                 QString(10000, QLatin1Char('9')), "1"};
    // A modal dialog that a button opens is closed as soon as it shows.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(20);

    // What the page shows, texts and which labels are shown.
    const auto shown = [page] {
        QStringList state;
        for (QLabel *label : page->findChildren<QLabel *>())
            // A hidden warning may keep the text of its last showing.
            state << label->objectName() + (label->isVisibleTo(page) ? "=" + label->text() : "(hidden)");
        for (QLineEdit *field : page->findChildren<QLineEdit *>())
            state << field->objectName() + "=" + field->text();
        return state;
    };
    // Each field's own text typed again first: a page that derives one field from
    // another (page 3's thickness in the unit not selected) rewrites the form's sample
    // there, and the page as typed is what hostile text must leave unchanged.
    const auto fields = page->findChildren<QLineEdit *>();
    for (QLineEdit *field : fields) {
        const QString original = field->text();
        field->clear();
        field->setText(original);
    }
    const QStringList before = shown();
    for (QLineEdit *field : fields) {
        const QString original = field->text();
        for (const QString &text : hostile)
            field->setText(text);
        QTest::keyClicks(field, "-1e5"); // typed, not set
        field->setText(original);
    }
    // The inputs given back, the page shows what it showed: no hostile text
    // left a trace in what the page keeps.
    QCOMPARE(shown(), before);
    for (QRadioButton *button : page->findChildren<QRadioButton *>())
        button->click();
    for (QPushButton *button : page->findChildren<QPushButton *>())
        button->click();
    // Windows that buttons opened on the way (reference tables) go again.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != &w && top->isVisible())
            top->close();
    }
}

QTEST_MAIN(HostileTest)
#include "tst_hostile.moc"
