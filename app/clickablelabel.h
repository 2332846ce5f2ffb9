// A label that turns a mouse press into a signal: the About window's links.
#pragma once

#include <QLabel>

class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ClickableLabel() override;

signals:
    void clicked();
    void clickedRight();

protected:
    // A press holding the left button is a click (also with the right one); the
    // press is not passed on.
    void mousePressEvent(QMouseEvent *event) override;
};
