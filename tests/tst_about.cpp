// The About window, its link labels, the program list, and closing the main
// window with them.
#include "app/about.h"
#include "app/clickablelabel.h"
#include "app/listprogram.h"
#include "app/ui_about.h"
#include "app/ui_listprogram.h"
#include "calculators/windows/form_c3.h"
#include "calculators/windows/tablewindow.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTimer>
#include <QUrlQuery>

using namespace testsupport;

// Catches the links instead of the desktop's handlers: nothing is launched.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL handed to open(), in the order the links were pressed.
    QList<QUrl> urls;
public slots:
    // Must be a slot, because QDesktopServices calls the handler by its method name.
    void open(const QUrl &url) { urls << url; }
};

class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void links();
    void pressButtons_data();
    void pressButtons();
    void showTwice();
    void programList();
    void closingMainWindow();
    void tableWindowKeepsProgramRunning();

private:
    // Registered in initTestCase as the handler for mailto, http and https, for the whole test
    // case.
    LinkCatcher catcher;
};

void AboutTest::initTestCase()
{
    // Sends those schemes to catcher.open for every test function, so pressed links are recorded
    // and nothing is launched.
    for (const char *scheme : {"mailto", "http", "https"})
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
}

void AboutTest::cleanupTestCase()
{
    // Unregisters the handlers before the catcher is destroyed with the test object.
    for (const char *scheme : {"mailto", "http", "https"})
        QDesktopServices::unsetUrlHandler(scheme);
}

void AboutTest::links()
{
    About about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Handbook"));
    const Qt::WindowFlags bar = Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    QCOMPARE(about.windowFlags() & bar, bar);
    QCOMPARE(about.ui->label_Version->text(), QStringLiteral("Version 3.2.4"));
    QCOMPARE(about.ui->label_Date->text(), QStringLiteral("01-Jul-2023"));
    for (ClickableLabel *link : {about.ui->label_mail, about.ui->label_Charge, about.ui->label_DARO})
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    // Cleared first because the catcher lives across all test functions.
    catcher.urls.clear();
    // A press alone is enough to make each label emit its link; no release is sent.
    QTest::mousePress(about.ui->label_mail, Qt::LeftButton);
    QTest::mousePress(about.ui->label_Charge, Qt::LeftButton);
    QTest::mousePress(about.ui->label_DARO, Qt::LeftButton);
    QCOMPARE(catcher.urls.size(), 3);
    const QUrl mail = catcher.urls.at(0);
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    // FullyDecoded, so the subject is compared with real spaces rather than percent-encoded ones.
    QCOMPARE(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded), QStringLiteral("VastrelHandbook Version 3.2.4"));
    QCOMPARE(catcher.urls.at(1), QUrl(about.ui->label_Charge->text()));
    QCOMPARE(catcher.urls.at(2), QUrl(about.ui->label_DARO->text()));
    // The placeholders point at reserved example domains only.
    for (const QUrl &url : std::as_const(catcher.urls))
        QVERIFY2(url.toString().contains("example.org"), qPrintable(url.toString()));
}

void AboutTest::pressButtons_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("rightClicks");
    // "buttons" is the set of buttons held during the press. The event's own button is always
    // left, so only the held set varies between rows.
    QTest::newRow("left") << int(Qt::LeftButton) << 1 << 0;
    QTest::newRow("right") << int(Qt::RightButton) << 0 << 1;
    // With left and right both held, the label reports one left click and no right click.
    QTest::newRow("both count as left") << int(Qt::LeftButton | Qt::RightButton) << 1 << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0 << 0;
}

void AboutTest::pressButtons()
{
    QFETCH(int, buttons);
    QFETCH(int, clicks);
    QFETCH(int, rightClicks);
    ClickableLabel label;
    QSignalSpy left(&label, &ClickableLabel::clicked);
    QSignalSpy right(&label, &ClickableLabel::clickedRight);
    // Built by hand rather than with QTest, so that several held buttons can be given at once.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                      Qt::MouseButtons(buttons), Qt::NoModifier);
    QApplication::sendEvent(&label, &press);
    QCOMPARE(left.size(), clicks);
    QCOMPARE(right.size(), rightClicks);
    // The finger cursor, hot spot at the tip.
    QCOMPARE(label.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(label.cursor().hotSpot(), QPoint(0, 0));
}

void AboutTest::showTwice()
{
    Built built = buildWindow();
    VCalculator &w = *built.window;
    // Both windows already exist before either action is triggered.
    QVERIFY(w.about && w.listProgram);
    QVERIFY(!w.about->isVisible());
    w.ui->actionAbout->trigger();
    QVERIFY(w.about->isVisible());
    About *first = w.about;
    w.about->close();
    w.ui->actionAbout->trigger();
    // The second trigger shows the same About object again; no new one is created.
    QCOMPARE(w.about, first);
    QVERIFY(w.about->isVisible());
    w.ui->actionList_program->trigger();
    QVERIFY(w.listProgram->isVisible());
    QCOMPARE(w.listProgram->windowTitle(), QStringLiteral("List of the programs"));
}

void AboutTest::programList()
{
    ListProgram list;
    // A dialog-type window with a title bar and a close button.
    QCOMPARE(list.windowType(), Qt::Dialog);
    const Qt::WindowFlags bar = Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    QCOMPARE(list.windowFlags() & bar, bar);
    QTextDocument *doc = list.ui->textBrowser->document();
    // The whole document, header, blank lines and continuation lines included, has 65 blocks.
    QCOMPARE(doc->blockCount(), 65);
    QCOMPARE(doc->firstBlock().text(), QStringLiteral("Number \tProgram\tEnable\tDescription"));
    QStringList rows;
    // Starts two blocks in, skipping the header block and the one after it.
    for (QTextBlock b = doc->firstBlock().next().next(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        // Blank lines, and continuation lines that start with three tabs, are not counted as rows.
        if (!text.isEmpty() && !text.startsWith("\t\t\t"))
            rows << text;
    }
    QCOMPARE(rows.size(), 60);
    const auto columns = [&](int i) { return rows.at(i).split('\t'); };
    QStringList no, absent;
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(columns(i).size(), 4);
        if (columns(i)[2] == "no")
            no << columns(i)[0];
        else if (columns(i)[2] == "absent")
            absent << columns(i)[1];
        else
            QCOMPARE(columns(i)[2], QStringLiteral("yes"));
    }
    QCOMPARE(no, QStringList({"10", "26", "27", "37"}));
    QCOMPARE(absent, QStringList({"AttQuick", "Matters"}));
    QCOMPARE(rows.first(), QStringLiteral("1\tAct\tyes\tProduction of Radioactive Nuclei"));
    QVERIFY(rows.contains(QString::fromUtf8("15\tElectron\tyes\tSpeed, B\u03c1 and Ranges of Electrons")));
    // Compared verbatim, trailing space included, because this description continues on a
    // continuation line.
    QVERIFY(rows.contains("49\tRecoil\tyes\tRecoil Effects i Gamma-, Beta-, Electron and Alpha- emission and "));
}

// Runs the event loop until the last window closes (or a safety timeout);
// true when the loop ended because the last window closed.
static bool loopEndsWithLastWindow()
{
    bool byLastWindow = false;
    // The guard is the context of both connections, so they are dropped when this function
    // returns, even after a timeout.
    QObject guard;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &guard, [&] { byLastWindow = true; });
    // exit(1) after five seconds ends a loop that would otherwise never stop; byLastWindow stays
    // false in that case.
    QTimer::singleShot(5000, &guard, [] { QCoreApplication::exit(1); });
    QApplication::exec();
    return byLastWindow;
}

void AboutTest::closingMainWindow()
{
    Built built = buildWindow();
    VCalculator &w = *built.window;
    w.show();
    w.ui->actionAbout->trigger();
    w.ui->actionList_program->trigger();
    // The close is queued, so it runs inside the event loop that loopEndsWithLastWindow starts.
    QTimer::singleShot(0, &w, [&w] { w.close(); });
    QVERIFY(loopEndsWithLastWindow());
    QVERIFY(!w.isVisible() && !w.about->isVisible() && !w.listProgram->isVisible());
}

void AboutTest::tableWindowKeepsProgramRunning()
{
    Built built = buildWindow();
    VCalculator &w = *built.window;
    w.show();
    // The auxiliary data table as page 3 opens it: parentless, top-level, deleted on close.
    QPointer<QWidget> table = tablewindow::open<Ui_Form_c3>();
    QVERIFY(table);
    QVERIFY(table->isWindow());
    bool tableOpenAfterMainClosed = false;
    QTimer::singleShot(0, &w, [&w] { w.close(); });
    // Checks 100 ms later, after the main window's queued close has run, then closes the table,
    // which should end the loop.
    QTimer::singleShot(100, table, [&] {
        tableOpenAfterMainClosed = table->isVisible() && !w.isVisible();
        table->close();
    });
    QVERIFY(loopEndsWithLastWindow());
    QVERIFY(tableOpenAfterMainClosed);
}

// QTEST_MAIN creates the QApplication that exec() and lastWindowClosed in these tests rely on.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
