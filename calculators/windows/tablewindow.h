// The reference-table windows: a fixed table of material data shown for reading in
// a text browser that fills the window.
#pragma once

#include <QSize>
#include <QWidget>

class QTextBrowser;
class QVBoxLayout;

namespace tablewindow {

// The window's frame: its name unless it has one, its size, the small logo as its icon,
// and a text browser that fills it through a vertical layout.
void setupFrame(QWidget *form, const char *name, QSize size, QVBoxLayout *&verticalLayout,
                QTextBrowser *&textBrowser);

// A table window of its own class: a dialog-type window with a title bar and a close
// button, even when it has a parent.
inline constexpr Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Opens the table of a form as a new parentless window, built through a form object
// that lives for this call only; several copies may be open at once. The window is
// deleted when it is closed, so a later request opens a new one and none piles up.
template <class Form> QWidget *open()
{
    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    Form form;
    form.setupUi(window);
    window->show();
    return window;
}

} // namespace tablewindow
