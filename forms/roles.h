// The widget roles of the calculator pages: one factory per role and spacer kind.
// A factory gives the widget its object name and the role's fixed settings,
// places it in its layout cell and registers its text for the translation step,
// so one row of a page's widget table is one line of the page's build step.
#pragma once

#include <QBoxLayout>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTextBrowser>

#include <functional>
#include <vector>

class QFrame;

namespace form {

// Translation of a form text; every text of the main window has the context "VCalculator".
QString tr(const char *source);

// The texts of the form, in the order the translation step sets them.
using TextSetters = std::vector<std::function<void()>>;

// Alignment flags with which a widget sits in its cell.
inline constexpr Qt::Alignment Right = Qt::AlignRight;
inline constexpr Qt::Alignment Centre = Qt::AlignHCenter;
// A label's own text alignment, for widgets whose role aligns otherwise.
inline constexpr Qt::Alignment LabelDefault = Qt::AlignLeft | Qt::AlignVCenter;

// Where a widget, layout or spacer goes: a cell of a grid or the next place of a box.
struct At {
    QLayout *layout = nullptr;
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    Qt::Alignment alignment = {};
};
inline At cell(QGridLayout *grid, int row, int column, int rowSpan = 1, int columnSpan = 1,
               Qt::Alignment alignment = {})
{
    return {grid, row, column, rowSpan, columnSpan, alignment};
}
inline At cell(QGridLayout *grid, int row, int column, Qt::Alignment alignment)
{
    return {grid, row, column, 1, 1, alignment};
}
// A bare flag (Qt::AlignLeft) would otherwise convert to int and be taken for a row span.
inline At cell(QGridLayout *grid, int row, int column, Qt::AlignmentFlag alignment)
{
    return {grid, row, column, 1, 1, alignment};
}
inline At next(QBoxLayout *box, Qt::Alignment alignment = {})
{
    return {box, 0, 0, 1, 1, alignment};
}

// Width class of an input field: its minimum and maximum width in pixels.
struct Width {
    int minimum, maximum;
};
inline constexpr Width W60_80{60, 80};

// Help documents: the text of each paragraph is plain text (escaped when the
// document is built); "^{...}" marks a superscript and "_{...}" a subscript.
enum class HelpFont {
    Standard, // body 9pt, the browser's own font
    Inherited // body 9.75pt and 9pt spans: browsers without a font of their own
};
QString helpDocument(const QStringList &paragraphs, HelpFont font = HelpFont::Standard);

// The recommendation most pages of the sibling program's domain carry: three
// italic blue runs, the "++" raised.
inline constexpr const char *RecommendPhysicalCalculator =
    "<p><span style=\" font-style:italic; color:#0000ff;\">Recomendation: use the Physical calculator of the DARO</span>"
    "<span style=\" font-style:italic; color:#0000ff; vertical-align:super;\">++</span>"
    "<span style=\" font-style:italic; color:#0000ff;\"> code</span></p>";

// The same for the sibling program's kinematics calculator.
inline constexpr const char *RecommendKinematicsCalculator =
    "<p><span style=\" font-style:italic; color:#0000ff;\">Recomendation: use the Kinematics calculator of the DARO</span>"
    "<span style=\" font-style:italic; color:#0000ff; vertical-align:super;\">++</span>"
    "<span style=\" font-style:italic; color:#0000ff;\"> code</span></p>";

// A unit with a raised 2, as several pages write it.
inline constexpr const char *MgPerCm2 = "<p>mg/cm<span style=\" vertical-align:super;\">2</span></p>";

// A font as the form states it: family, point size, bold flag.
QFont font(const char *family, int pointSize, bool bold);
QFont font(const char *family, int pointSize);

// Builds the widgets of one page after another. Every widget is created as a
// child of the widget that carries the layout it is placed in.
class PageBuilder {
public:
    explicit PageBuilder(TextSetters &texts) : texts_(texts) {}

    // The page itself, without parent, and its page layout.
    QWidget *page(const char *name);
    QGridLayout *pageGrid(const char *name);
    QVBoxLayout *pageBox(const char *name);

    // Layouts installed on a group box or frame: spacing 6, margins 11.
    QGridLayout *gridOn(QWidget *owner, const char *name);
    QVBoxLayout *vboxOn(QWidget *owner, const char *name);
    QHBoxLayout *hboxOn(QWidget *owner, const char *name);

    // Layouts nested in a cell of another layout: spacing 6, margins 0.
    QGridLayout *grid(At at, const char *name);
    QVBoxLayout *vbox(At at, const char *name);
    QHBoxLayout *hbox(At at, const char *name);

    // Widget roles.
    QTextBrowser *help(At at, const char *name, int maximumHeight, const QStringList &paragraphs,
                       HelpFont helpFont = HelpFont::Standard);
    QTextBrowser *output(At at, const char *name, int minimumWidth);
    QLabel *caption(At at, const char *name, const char *text);
    QLabel *unit(At at, const char *name, const char *text);
    QLineEdit *input(At at, const char *name, const char *text, Width width = W60_80);
    QLabel *result(At at, const char *name, const char *text, int minimumWidth, int minimumHeight = 0);
    QLabel *warning(At at, const char *name, const char *text);
    QLabel *recommendation(At at, const char *name, const char *text);
    QLabel *panel(At at, const char *name, const char *text);
    QLabel *heading(At at, const char *name, const char *text);
    QLabel *note(At at, const char *name, const char *text);
    QLabel *plain(At at, const char *name, const char *text);
    QGroupBox *group(At at, const char *name, const char *title);
    QRadioButton *option(At at, const char *name, const char *text, bool checked = false);
    QPushButton *arrowUp(At at, const char *name);
    QPushButton *arrowDown(At at, const char *name);
    QPushButton *command(At at, const char *name, const char *text);
    QFrame *frame(At at, const char *name);

    // Spacer kinds, by size hint.
    void vStretch(At at, int width = 20, int height = 40);
    void hStretch(At at, int width = 40, int height = 20);
    void hFixed(At at, int width, int height = 20);
    void vFixed(At at, int width, int height);
    void hPreferred(At at, int width, int height = 20);

    // Registers a text setter of the translation step by hand, for the few
    // texts that no factory sets.
    void text(std::function<void()> setter) { texts_.push_back(std::move(setter)); }

private:
    template <class W> W *make(At at, const char *name);
    void place(QWidget *widget, At at);
    void place(QLayout *layout, At at);
    void place(QLayoutItem *spacer, At at);
    QLabel *label(At at, const char *name, const char *text);

    TextSetters &texts_;
    QWidget *page_ = nullptr;
};

// Each page appends its stretch of the window's one focus chain.
using FocusChain = std::vector<QWidget *>;

// The form of one calculator page: the page's struct derives from it and holds
// the page's widgets as members. A page is built when it is first needed.
struct PageForm {
    virtual ~PageForm() = default;
    // Creates the page's widgets, layouts and spacers; returns the page.
    virtual QWidget *setupPage(PageBuilder &b) = 0;
    // Appends the page's widgets in their focus order.
    virtual void focusStretch(FocusChain &chain) const = 0;
};

// One connection made by name: a slot of the receiver and the object it listens to.
struct NamedConnection {
    QString object;
    QByteArray slot; // the slot's signature, "on_Edit9_E_textChanged(QString)"
};

// Connects every slot of `receiver` named "on_<object>_<signal>" to that signal
// of `root` or of a descendant of `root` with that object name, as Qt's
// connection by name does for a whole window. A slot whose object is not under
// `root` is left alone (it belongs to another page); a slot whose object is
// there but has no such signal is reported with Qt's "No matching signal"
// warning. Appends what it connected to `made`.
void connectSlotsByName(QObject *receiver, QObject *root, std::vector<NamedConnection> &made);

} // namespace form
