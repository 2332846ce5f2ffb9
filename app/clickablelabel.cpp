/*
 * A QLabel that emits clicked or clickedRight on a mouse press, with a custom cursor.
 */
#include "app/clickablelabel.h"

#include <QMouseEvent>
#include <QPixmap>

ClickableLabel::ClickableLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    // The cursor's hot spot is at the image's top-left corner.
    setCursor(QCursor(QPixmap(QStringLiteral(":/cursor/finger.cur")), 0, 0));
}

ClickableLabel::~ClickableLabel() = default;

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        emit clicked();
    else if (event->buttons() & Qt::RightButton)
        emit clickedRight();
}
