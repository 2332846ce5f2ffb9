// Start-up: the font size from the sibling program's settings, the
// application's look, and the main window's size.
#pragma once

#include <QSize>

class QApplication;

// The application font's point size: "font/size" of "daropp.ini" in the
// working directory when its "Version/WorkInROOT" is non-zero, otherwise of
// "DAROcute/daropp.ini" in the Documents folder; 9 when absent.
int readFontSize();

// A stand-in of Arial's widths where Arial is missing, font, organisation
// name, "Fusion" style and the compiled-in style sheet.
void applyApplicationLook(QApplication &app, int fontPointSize);

// 60 % of the screen's width and height, truncated.
QSize mainWindowSize(const QSize &screen);
