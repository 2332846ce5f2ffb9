#include "calculators/pages/outputtable.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

void showTable(QTextBrowser *browser, const QString &text)
{
    // One edit of the shown document: Qt lays it out once. setText() would lay it
    // out a second time when the scroll bars change with the new text.
    QTextCursor all(browser->document());
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.insertText(text, QTextCharFormat()); // the browser's own font, as setText() gives
    all.endEditBlock();
    // The cursor at the start and the first rows in view, as after setText().
    browser->moveCursor(QTextCursor::Start);
    browser->verticalScrollBar()->setValue(0);
    browser->horizontalScrollBar()->setValue(0);
}
