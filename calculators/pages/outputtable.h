// Writing a computed table into a page's output browser.
#pragma once

class QString;
class QTextBrowser;

// Replaces the browser's text by `text` (plain text in the browser's font, the
// first rows in view), as QTextEdit::setText() does, with one layout instead of two.
void showTable(QTextBrowser *browser, const QString &text);
