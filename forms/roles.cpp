/*
 * Implements the page builder and its helpers. The widget factories create each widget as a child
 * of the widget that carries the target layout, apply their role's size, font and colour settings,
 * and place it in a grid cell or the next box slot. Most of them also queue a closure in the
 * shared texts_ vector that later sets the translated text. Help browsers get their HTML from
 * helpDocument, which turns ^{...} and _{...} markers into raised and lowered white spans.
 * connectSlotsByName links a receiver's on_<object>_<signal> slots to named objects under one page
 * root and scans each receiver class only once.
 */
#include "forms/roles.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QMetaMethod>
#include <QPalette>
#include <QRegularExpression>
#include <QSpacerItem>

namespace form {

QString tr(const char *source)
{
    return QCoreApplication::translate("VCalculator", source);
}

// Builds on the two-argument overload and only adds the weight.
QFont font(const char *family, int pointSize, bool bold)
{
    QFont f = font(family, pointSize);
    f.setBold(bold);
    return f;
}

QFont font(const char *family, int pointSize)
{
    QFont f;
    f.setFamilies({QString::fromLatin1(family)});
    f.setPointSize(pointSize);
    return f;
}

QString helpDocument(const QStringList &paragraphs, HelpFont helpFont)
{
    const bool inherited = helpFont == HelpFont::Inherited;
    // Inherited also sizes each span at 9pt while the body gets 9.75pt; both variants colour every
    // run white, to show on the grey background that help() sets.
    const QString span = inherited ? QStringLiteral("<span style=\" font-size:9pt; color:#ffffff;")
                                   : QStringLiteral("<span style=\" color:#ffffff;");
    const QString plain = span + QStringLiteral("\">");
    const QString raised = span + QStringLiteral(" vertical-align:super;\">");
    const QString lowered = span + QStringLiteral(" vertical-align:sub;\">");
    // Static, so the pattern is compiled only once. Group 1 is the marker character and group 2
    // the text up to the first '}'; a marker with no closing brace does not match and stays plain
    // text.
    static const QRegularExpression script(QStringLiteral("([\\^_])\\{([^}]*)\\}"));

    // Qt rich-text header; %1 is the body font size of the chosen variant.
    QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:%1; font-weight:400; "
        "font-style:normal;\">")
                       .arg(inherited ? QStringLiteral("9.75pt") : QStringLiteral("9pt"));
    for (const QString &paragraph : paragraphs) {
        // Each paragraph becomes one centred block with zero margins.
        html += QStringLiteral("\n<p align=\"center\" style=\" margin-top:0px; margin-bottom:0px; "
                               "margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\">");
        // Plain runs and raised or lowered runs, each in a white span of its own.
        qsizetype from = 0;
        // Example: "x^{2}y" matches "^{2}" at 1..5, so the loop emits a plain span "x" and a
        // raised span "2" and leaves from = 5; the tail check below then adds a plain span "y".
        for (auto it = script.globalMatch(paragraph); it.hasNext();) {
            const auto m = it.next();
            // No empty plain span is emitted when a marker opens the paragraph or directly follows
            // another marker.
            if (m.capturedStart() > from)
                html += plain + paragraph.mid(from, m.capturedStart() - from).toHtmlEscaped() + QStringLiteral("</span>");
            // The captured text is escaped as well, so a '<' or '&' inside a marker shows
            // literally.
            html += (m.captured(1) == QLatin1String("^") ? raised : lowered) + m.captured(2).toHtmlEscaped()
                + QStringLiteral("</span>");
            from = m.capturedEnd();
        }
        // Adds the text after the last marker; an empty paragraph still gets one empty plain span.
        if (from < paragraph.size() || paragraph.isEmpty())
            html += plain + paragraph.mid(from).toHtmlEscaped() + QStringLiteral("</span>");
        html += QStringLiteral("</p>");
    }
    html += QStringLiteral("</body></html>");
    return html;
}

namespace {

// The widget that carries a layout: the layout's own widget, or that of the
// layout it is nested in.
QWidget *owner(QLayout *layout)
{
    // A nested layout's parent is the layout it was added to, so the walk climbs to the widget
    // that the outermost layout is installed on; a layout not yet attached anywhere yields
    // nullptr.
    for (QObject *o = layout; o; o = o->parent()) {
        if (o->isWidgetType())
            return static_cast<QWidget *>(o);
    }
    return nullptr;
}

void setOnWidget(QLayout *layout, const char *name)
{
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
}

void setNested(QLayout *layout, const char *name)
{
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace

// The widget gets its parent before it is placed, which needs at.layout to be attached already;
// grid, vbox and hbox place each new layout before returning it, so widgets can go into it at
// once.
template <class W> W *PageBuilder::make(At at, const char *name)
{
    Q_ASSERT(at.layout);
    auto *w = new W(owner(at.layout));
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

void PageBuilder::place(QWidget *widget, At at)
{
    // Any layout that is not a grid is taken to be a box: row, column and spans are then ignored,
    // and the widget is appended with stretch 0.
    if (auto *grid = qobject_cast<QGridLayout *>(at.layout))
        grid->addWidget(widget, at.row, at.column, at.rowSpan, at.columnSpan, at.alignment);
    else
        static_cast<QBoxLayout *>(at.layout)->addWidget(widget, 0, at.alignment);
}

void PageBuilder::place(QLayout *layout, At at)
{
    if (auto *grid = qobject_cast<QGridLayout *>(at.layout))
        grid->addLayout(layout, at.row, at.column, at.rowSpan, at.columnSpan, at.alignment);
    else
        static_cast<QBoxLayout *>(at.layout)->addLayout(layout);
}

void PageBuilder::place(QLayoutItem *spacer, At at)
{
    if (auto *grid = qobject_cast<QGridLayout *>(at.layout))
        grid->addItem(spacer, at.row, at.column, at.rowSpan, at.columnSpan, at.alignment);
    else
        static_cast<QBoxLayout *>(at.layout)->addItem(spacer);
}

QWidget *PageBuilder::page(const char *name)
{
    // The page has no parent; page_ keeps it for pageGrid and pageBox, which must come after this
    // call.
    page_ = new QWidget();
    page_->setObjectName(QString::fromLatin1(name));
    return page_;
}

QGridLayout *PageBuilder::pageGrid(const char *name)
{
    return gridOn(page_, name);
}

QVBoxLayout *PageBuilder::pageBox(const char *name)
{
    return vboxOn(page_, name);
}

QGridLayout *PageBuilder::gridOn(QWidget *owner, const char *name)
{
    auto *l = new QGridLayout(owner);
    setOnWidget(l, name);
    return l;
}

QVBoxLayout *PageBuilder::vboxOn(QWidget *owner, const char *name)
{
    auto *l = new QVBoxLayout(owner);
    setOnWidget(l, name);
    return l;
}

QHBoxLayout *PageBuilder::hboxOn(QWidget *owner, const char *name)
{
    auto *l = new QHBoxLayout(owner);
    setOnWidget(l, name);
    return l;
}

QGridLayout *PageBuilder::grid(At at, const char *name)
{
    auto *l = new QGridLayout();
    setNested(l, name);
    place(l, at);
    return l;
}

QVBoxLayout *PageBuilder::vbox(At at, const char *name)
{
    auto *l = new QVBoxLayout();
    setNested(l, name);
    place(l, at);
    return l;
}

QHBoxLayout *PageBuilder::hbox(At at, const char *name)
{
    auto *l = new QHBoxLayout();
    setNested(l, name);
    place(l, at);
    return l;
}

QTextBrowser *PageBuilder::help(At at, const char *name, int maximumHeight, const QStringList &paragraphs,
                                HelpFont helpFont)
{
    auto *w = make<QTextBrowser>(at, name);
    w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The width is unbounded (16777215 is Qt's widget size limit) and the height is capped by the
    // caller.
    w->setMaximumSize(QSize(16777215, maximumHeight));
    // With Inherited no font is set here, and the document's own sizes apply.
    if (helpFont == HelpFont::Standard)
        w->setFont(font("MS Shell Dlg 2", 9, false));
    w->setStyleSheet(QStringLiteral("background-color: rgb(99, 99, 99);"));
    place(w, at);
    // The HTML is built now and kept as UTF-8 inside the closure, so constData stays valid
    // whenever the setter runs; tr then looks up the whole document as one source text.
    const QByteArray html = helpDocument(paragraphs, helpFont).toUtf8();
    texts_.push_back([w, html] { w->setHtml(tr(html.constData())); });
    return w;
}

QTextBrowser *PageBuilder::output(At at, const char *name, int minimumWidth)
{
    auto *w = make<QTextBrowser>(at, name);
    w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Fixed width policy with a caller-given minimum width and at least 250 px of height.
    w->setMinimumSize(QSize(minimumWidth, 250));
    // Tables of plain Latin text in a fixed-pitch font need no glyph shaping;
    // without it a long table lays out in two thirds of the time.
    QFont tableFont = font("Consolas", 9, false);
    tableFont.setStyleStrategy(QFont::PreferNoShaping);
    w->setFont(tableFont);
    // A table row stays on one line; a row wider than the browser scrolls.
    w->setLineWrapMode(QTextEdit::NoWrap);
    place(w, at);
    return w;
}

QLabel *PageBuilder::label(At at, const char *name, const char *text)
{
    // Shared by every label role. text is captured as a pointer, so it must outlive the setter;
    // the pages shown pass string literals.
    auto *w = make<QLabel>(at, name);
    place(w, at);
    texts_.push_back([w, text] { w->setText(tr(text)); });
    return w;
}

QLabel *PageBuilder::caption(At at, const char *name, const char *text)
{
    QLabel *w = label(at, name, text);
    // Right-aligned text, so the caption sits against the field in the next column.
    w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return w;
}

QLabel *PageBuilder::unit(At at, const char *name, const char *text)
{
    // Differs from a bare label in name only, as do note and plain.
    return label(at, name, text);
}

QLineEdit *PageBuilder::input(At at, const char *name, const char *text, Width width)
{
    auto *w = make<QLineEdit>(at, name);
    // The height policy is Fixed, and the width stays within the Width class's bounds, 60 to 80 by
    // default.
    w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    w->setMinimumSize(QSize(width.minimum, 20));
    w->setMaximumSize(QSize(width.maximum, 16777215));
    w->setAlignment(Qt::AlignCenter);
    place(w, at);
    // The field's initial value goes through the translation step like any label text.
    texts_.push_back([w, text] { w->setText(tr(text)); });
    return w;
}

QLabel *PageBuilder::result(At at, const char *name, const char *text, int minimumWidth, int minimumHeight)
{
    QLabel *w = label(at, name, text);
    // Red window text when active or inactive and grey when disabled; the other colour roles keep
    // the palette defaults.
    QPalette palette;
    const QBrush red(QColor(170, 0, 0), Qt::SolidPattern);
    const QBrush grey(QColor(120, 120, 120), Qt::SolidPattern);
    palette.setBrush(QPalette::Active, QPalette::WindowText, red);
    palette.setBrush(QPalette::Inactive, QPalette::WindowText, red);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, grey);
    w->setPalette(palette);
    w->setFont(font("MS Shell Dlg 2", 10, true));
    w->setAlignment(Qt::AlignCenter);
    w->setMinimumSize(QSize(minimumWidth, minimumHeight));
    return w;
}

QLabel *PageBuilder::warning(At at, const char *name, const char *text)
{
    QLabel *w = label(at, name, text);
    // The colour comes from a style sheet, unlike result, which uses a palette.
    w->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    w->setFont(font("MS Shell Dlg 2", 10, true));
    w->setAlignment(Qt::AlignCenter);
    return w;
}

QLabel *PageBuilder::recommendation(At at, const char *name, const char *text)
{
    return warning(at, name, text);
}

QLabel *PageBuilder::panel(At at, const char *name, const char *text)
{
    QLabel *w = label(at, name, text);
    w->setFrameShape(QFrame::Panel);
    w->setFrameShadow(QFrame::Sunken);
    w->setAlignment(Qt::AlignCenter);
    w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    w->setMinimumSize(QSize(60, 20));
    w->setMaximumSize(QSize(60, 16777215));
    return w;
}

QLabel *PageBuilder::heading(At at, const char *name, const char *text)
{
    QLabel *w = label(at, name, text);
    w->setFont(font("MS Shell Dlg 2", 10, true));
    w->setAlignment(Qt::AlignCenter);
    return w;
}

QLabel *PageBuilder::note(At at, const char *name, const char *text)
{
    return label(at, name, text);
}

QLabel *PageBuilder::plain(At at, const char *name, const char *text)
{
    return label(at, name, text);
}

QGroupBox *PageBuilder::group(At at, const char *name, const char *title)
{
    auto *w = make<QGroupBox>(at, name);
    place(w, at);
    texts_.push_back([w, title] { w->setTitle(tr(title)); });
    return w;
}

QRadioButton *PageBuilder::option(At at, const char *name, const char *text, bool checked)
{
    auto *w = make<QRadioButton>(at, name);
    // Only the initial checked state is set here; exclusivity among options comes from their
    // shared parent widget.
    w->setChecked(checked);
    place(w, at);
    texts_.push_back([w, text] { w->setText(tr(text)); });
    return w;
}

namespace {
QPushButton *arrow(QPushButton *w, const QIcon &icon)
{
    w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    w->setMinimumSize(QSize(24, 24));
    w->setIcon(icon);
    return w;
}

// The arrow pictures are large (600 x 600): each is read once and shared by every
// arrow button, rather than read again for each button of each page.
const QIcon &arrowPicture(bool up)
{
    // Created on the first call; each later call returns the same objects, which last for the life
    // of the program.
    static const QIcon *const upPicture = new QIcon(QStringLiteral(":/BtnUp.png"));
    static const QIcon *const downPicture = new QIcon(QStringLiteral(":/BtnDown.png"));
    return up ? *upPicture : *downPicture;
}
} // namespace

QPushButton *PageBuilder::arrowUp(At at, const char *name)
{
    auto *w = arrow(make<QPushButton>(at, name), arrowPicture(true));
    place(w, at);
    // The translation step gives the button an empty text, leaving only the icon.
    texts_.push_back([w] { w->setText(QString()); });
    return w;
}

QPushButton *PageBuilder::arrowDown(At at, const char *name)
{
    auto *w = arrow(make<QPushButton>(at, name), arrowPicture(false));
    place(w, at);
    texts_.push_back([w] { w->setText(QString()); });
    return w;
}

QPushButton *PageBuilder::command(At at, const char *name, const char *text)
{
    auto *w = make<QPushButton>(at, name);
    place(w, at);
    texts_.push_back([w, text] { w->setText(tr(text)); });
    return w;
}

QFrame *PageBuilder::frame(At at, const char *name)
{
    auto *w = make<QFrame>(at, name);
    place(w, at);
    return w;
}

void PageBuilder::vStretch(At at, int width, int height)
{
    place(new QSpacerItem(width, height, QSizePolicy::Minimum, QSizePolicy::Expanding), at);
}

void PageBuilder::hStretch(At at, int width, int height)
{
    place(new QSpacerItem(width, height, QSizePolicy::Expanding, QSizePolicy::Minimum), at);
}

void PageBuilder::hFixed(At at, int width, int height)
{
    // Keeps exactly its width, unlike hStretch, which grows.
    place(new QSpacerItem(width, height, QSizePolicy::Fixed, QSizePolicy::Minimum), at);
}

void PageBuilder::vFixed(At at, int width, int height)
{
    place(new QSpacerItem(width, height, QSizePolicy::Minimum, QSizePolicy::Fixed), at);
}

void PageBuilder::hPreferred(At at, int width, int height)
{
    place(new QSpacerItem(width, height, QSizePolicy::Preferred, QSizePolicy::Minimum), at);
}

namespace {

// The receiver's "on_" slots, found once per class.
struct NamedSlot {
    // Index into the receiver's meta-object, used to fetch the slot for connect.
    int index;
    QByteArray signature;
};

const std::vector<NamedSlot> &namedSlots(const QMetaObject *mo)
{
    // One entry per meta-object, filled on the first lookup; later calls for the same class skip
    // the scan.
    static QHash<const QMetaObject *, std::vector<NamedSlot>> cache;
    auto it = cache.find(mo);
    if (it == cache.end()) {
        std::vector<NamedSlot> found;
        // methodCount includes inherited methods, and any method kind whose signature starts with
        // "on_" is kept.
        for (int i = 0; i < mo->methodCount(); ++i) {
            QByteArray signature = mo->method(i).methodSignature();
            if (signature.startsWith("on_"))
                found.push_back({i, std::move(signature)});
        }
        it = cache.insert(mo, std::move(found));
    }
    return *it;
}

// The signal of `sender` that the slot part `signal` ("textChanged(QString)")
// names: the exact signature, or else the first signal of that name whose
// parameters begin with the slot's.
QMetaMethod matchingSignal(const QObject *sender, const QByteArray &signal)
{
    const QMetaObject *smo = sender->metaObject();
    // Example: for "toggled()" the exact lookup fails on a button, and the stem "toggled(" then
    // matches "toggled(bool)".
    const int exact = smo->indexOfSignal(signal.constData());
    if (exact >= 0)
        return smo->method(exact);
    const QByteArray stem = signal.left(signal.size() - 1); // without ')'
    for (int k = 0; k < smo->methodCount(); ++k) {
        const QMetaMethod m = smo->method(k);
        if (m.methodType() == QMetaMethod::Signal && m.methodSignature().startsWith(stem))
            return m;
    }
    return {};
}

} // namespace

void connectSlotsByName(QObject *receiver, QObject *root, std::vector<NamedConnection> &made)
{
    QHash<QString, QObject *> byName;
    // root is appended after its descendants; when names repeat, the first object in this list
    // keeps the name.
    const QList<QObject *> objects = root->findChildren<QObject *>() << root;
    for (QObject *o : objects) {
        if (!o->objectName().isEmpty() && !byName.contains(o->objectName()))
            byName.insert(o->objectName(), o);
    }
    const QMetaObject *rmo = receiver->metaObject();
    for (const NamedSlot &slot : namedSlots(rmo)) {
        // "on_" object "_" signal: the object name may hold underscores itself,
        // so every split is a candidate, shortest object name first.
        bool candidate = false;
        bool connected = false;
        const QByteArray &s = slot.signature;
        const int open = s.indexOf('(');
        // Example: for "on_Edit9_E_textChanged(QString)" the first cut gives object "Edit9" and
        // signal "E_textChanged(QString)"; if that fails, the next cut gives "Edit9_E" and
        // "textChanged(QString)". cut > 3 skips an empty object name, cut < open keeps the split
        // before the parameters, and the loop stops at the first connection.
        for (int cut = s.indexOf('_', 3); cut > 3 && cut < open && !connected; cut = s.indexOf('_', cut + 1)) {
            QObject *sender = byName.value(QString::fromLatin1(s.mid(3, cut - 3)));
            // A split that names no object under root is skipped and does not make the slot a
            // candidate.
            if (!sender)
                continue;
            candidate = true;
            const QMetaMethod signal = matchingSignal(sender, s.mid(cut + 1));
            // A signal that is found can still fail to connect, for instance when the parameters
            // are incompatible; the next split is then tried.
            if (signal.isValid() && QObject::connect(sender, signal, receiver, rmo->method(slot.index))) {
                made.push_back({sender->objectName(), s});
                connected = true;
            }
        }
        if (candidate && !connected)
            qWarning("QMetaObject::connectSlotsByName: No matching signal for %s", s.constData());
    }
}

} // namespace form
