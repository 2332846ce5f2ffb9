// Shared pieces of the window tests: building the main window offscreen,
// finding widgets by object name, opening pages through their launcher buttons.
#pragma once

#include "app/vcalculator.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <QPoint>

#include <memory>
#include <optional>
#include <utility>

namespace testsupport {

// Builds the main window and records every warning printed meanwhile. With
// `AllPages` every page is built too, as opening each would, none opened.
enum class Pages { OnOpening, AllPages };
struct Built {
    std::unique_ptr<VCalculator> window;
    QStringList warnings;
};
Built buildWindow(Pages pages = Pages::OnOpening);

// Builds every page of the window, as opening each would, without opening any.
void buildAllPages(VCalculator &window);

// The launcher button of a code name, or null.
QPushButton *launcherButton(VCalculator &window, const QString &code);

// Presses the launcher button of a code name.
void open(VCalculator &window, const QString &code);

// The status line's text.
QString statusText(VCalculator &window);

// The object names along the focus chain from a widget (itself first), the
// widgets' inner parts (viewports, unnamed children) left out; at most count names.
QStringList focusChainFrom(QWidget *start, int count);

// Spacer items in all layouts of a page.
int spacerCount(QWidget *page);

// The page's own layouts: the named ones (scroll bars of help browsers bring
// unnamed layouts of their own).
int namedLayoutCount(QWidget *page);

// A page's named widgets, the widgets' own inner parts (qt_ names) left out.
QList<QWidget *> namedWidgets(QWidget *page);

// Sorted object names of a page's named widgets that are hidden in their own right.
QStringList hiddenNamedWidgets(QWidget *page);

// What a rich text shows, as plain text.
QString visibleText(const QString &richText);

// The grid cells (x the column, y the row) of two widgets that stand in one
// grid layout of the window; nothing when no grid holds both.
std::optional<std::pair<QPoint, QPoint>> cellsInOneGrid(VCalculator &window, QWidget *a, QWidget *b);

// Clicks a report button and gives back the text of the report window it
// opened, read and closed before this returns (so a failing comparison after
// it never leaves a modal dialog open); "" when no report window opened, and
// "<dialog titled ...>" for a dialog that is not the report window.
QString reportOf(QAbstractButton *button);

// A widget of the window by object name. When it is absent the calling test
// fails here and gets null, which it must not use (QVERIFY it to stop).
template <class W> W *find(VCalculator &window, const char *name)
{
    auto *w = window.findChild<W *>(QString::fromLatin1(name));
    if (!w)
        QTest::qFail(qPrintable(QStringLiteral("no widget named %1").arg(QLatin1String(name))), __FILE__, __LINE__);
    return w;
}

// Replaces a field's text as a user would: select all, delete, then type
// key by key (the field's slot sees the emptied text, then each keystroke).
void typeInto(QLineEdit *field, const QString &text);

// The fixture of the page tests: every test function gets a window of its own,
// shown, and the window goes when the function ends.
class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

protected:
    std::unique_ptr<VCalculator> w;
};

// The window of the form tests: every page built and the window shown. It is
// built anew for each test function and shared by that function's data rows.
class FormWindow
{
public:
    VCalculator &get();
    // What was printed while the window was built.
    const QStringList &warnings() const { return built.warnings; }

private:
    QByteArray function;
    Built built;
};

} // namespace testsupport
