/*
 * Helpers for the window tests. buildWindow installs a message handler while the window is
 * constructed, so warnings and worse messages printed meanwhile land in Built::warnings; every
 * message is still printed to stderr. The previous handler is restored before buildWindow returns.
 * The other helpers find widgets and layouts by object name, skipping Qt's inner parts named qt_…,
 * and drive widgets as a user would. FormWindow keeps one fully built window per test function,
 * keyed by QTest's current function name.
 */
#include "support/testsupport.h"

#include "app/catalogue.h"
#include "calculators/windows/curvefitresult.h"
#include "forms/ui_vcalculator.h"

#include <QApplication>
#include <QGridLayout>
#include <QTextBrowser>
#include <QTimer>

#include <QLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QTextDocument>

namespace testsupport {

namespace {
// Where record() appends messages. It is non-null only while buildWindow runs, so messages at
// other times are printed but not kept.
QStringList *recorded = nullptr;

void record(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug and info messages are never recorded; every other type is appended while recording is
    // on.
    if (recorded && type != QtDebugMsg && type != QtInfoMsg)
        recorded->append(message);
    fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

Built buildWindow(Pages pages)
{
    Built built;
    // Set before the handler is installed, so a message raised as soon as construction starts is
    // already kept.
    recorded = &built.warnings;
    const QtMessageHandler previous = qInstallMessageHandler(record);
    built.window = std::make_unique<VCalculator>();
    if (pages == Pages::AllPages)
        buildAllPages(*built.window);
    qInstallMessageHandler(previous);
    // Cleared before returning, because the pointer refers into the local Built that is about to
    // be moved out.
    recorded = nullptr;
    return built;
}

void buildAllPages(VCalculator &window)
{
    // Goes through pageWidget, so each page is built exactly as opening it would build it. The
    // build order here is the catalogue's, but placeInFocusChain still keeps the pages in form
    // order within the focus chain.
    for (const Program &program : programCatalogue)
        window.pageWidget(program.page);
}

QPushButton *launcherButton(VCalculator &window, const QString &code)
{
    // Matches the button's visible text and returns the first of the launcher's buttons that has
    // it, or null when none does.
    const auto buttons = window.ui->scrollContents->findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        if (b->text() == code)
            return b;
    }
    return nullptr;
}

void open(VCalculator &window, const QString &code)
{
    QPushButton *button = launcherButton(window, code);
    // On failure QVERIFY2 returns from this helper only, not from the calling test, and names the
    // code in the message.
    QVERIFY2(button, qPrintable(code));
    button->click();
}

QStringList focusChainFrom(QWidget *start, int count)
{
    QStringList names{start->objectName()};
    // Stops on coming back round to start or once count names are collected. Unnamed widgets and
    // qt_ parts are walked past without counting.
    for (QWidget *w = start->nextInFocusChain(); w != start && names.size() < count; w = w->nextInFocusChain()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            names << name;
    }
    return names;
}

int spacerCount(QWidget *page)
{
    int n = 0;
    // findChildren searches recursively, so nested layouts are counted too; each item that is a
    // spacer adds one.
    for (QLayout *l : page->findChildren<QLayout *>()) {
        for (int i = 0; i < l->count(); ++i)
            n += l->itemAt(i)->spacerItem() != nullptr;
    }
    return n;
}

int namedLayoutCount(QWidget *page)
{
    int n = 0;
    for (QLayout *l : page->findChildren<QLayout *>())
        n += !l->objectName().isEmpty();
    return n;
}

QList<QWidget *> namedWidgets(QWidget *page)
{
    QList<QWidget *> named;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            named << w;
    }
    return named;
}

QStringList hiddenNamedWidgets(QWidget *page)
{
    QStringList names;
    for (QWidget *w : namedWidgets(page)) {
        if (w->isHidden())
            names << w->objectName();
    }
    names.sort();
    return names;
}

QString visibleText(const QString &richText)
{
    QTextDocument doc;
    doc.setHtml(richText);
    return doc.toPlainText();
}

QString reportOf(QAbstractButton *button)
{
    QString report;
    QString title;
    // The zero-delay timer fires inside the modal dialog's own event loop once click() opens it,
    // then reads the memo and closes the dialog. If no dialog opens, the timer fires in
    // processEvents below and finds no modal widget.
    QTimer::singleShot(0, [&report, &title] {
        if (auto *dialog = qobject_cast<CurveFitResult *>(QApplication::activeModalWidget())) {
            report = dialog->ui->Memo1->toPlainText();
            title = dialog->windowTitle();
            dialog->close();
        }
    });
    button->click();
    QCoreApplication::processEvents(); // the timer, when no dialog ran
    // A non-empty text from a dialog not titled "Results" is replaced by a marker naming that
    // title.
    if (!report.isEmpty() && title != QLatin1String("Results"))
        return QStringLiteral("<dialog titled %1>").arg(title);
    return report;
}

QString statusText(VCalculator &window)
{
    return window.statusBar()->currentMessage();
}

void typeInto(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

void WindowTest::init()
{
    // Uses the default Pages::OnOpening, so a page is built only when the test opens it.
    w = buildWindow().window;
    w->show();
}

void WindowTest::cleanup()
{
    w.reset();
}

std::optional<std::pair<QPoint, QPoint>> cellsInOneGrid(VCalculator &window, QWidget *a, QWidget *b)
{
    for (QGridLayout *grid : window.findChildren<QGridLayout *>()) {
        // The first grid that holds both widgets wins. The spans go into one throwaway variable
        // because only rows and columns are returned.
        const int i = grid->indexOf(a), j = grid->indexOf(b);
        if (i < 0 || j < 0)
            continue;
        int rowA, columnA, rowB, columnB, span;
        grid->getItemPosition(i, &rowA, &columnA, &span, &span);
        grid->getItemPosition(j, &rowB, &columnB, &span, &span);
        return std::make_pair(QPoint(columnA, rowA), QPoint(columnB, rowB));
    }
    return std::nullopt;
}

VCalculator &FormWindow::get()
{
    const QByteArray current = QTest::currentTestFunction();
    // Rebuilds when there is no window yet or the test function has changed, so a function's data
    // rows share one window and each function starts with a new one.
    if (!built.window || current != function) {
        built = buildWindow(Pages::AllPages);
        built.window->show();
        function = current;
    }
    return *built.window;
}

} // namespace testsupport
