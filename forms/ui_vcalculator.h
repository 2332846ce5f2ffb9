// The main window's form: the window skeleton (tool bar, launcher area, tab
// widget, status line) built at once, and the 57 calculator pages, each built
// by its own step when it is first needed.
#pragma once

#include "forms/roles.h"

#include <QAction>
#include <QMainWindow>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include <array>
#include <memory>
#include <vector>

class Ui_VCalculator
{
public:
    QAction *actionList_program;
    QAction *actionAbout;
    QWidget *centralWidget;
    QGridLayout *gridLayout_88;
    QScrollArea *scrollArea;
    QWidget *scrollContents;
    QTabWidget *tabWidget;
    QToolBar *mainToolBar;
    QStatusBar *statusBar;

    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);

    // The form of page `pageNumber` (1 to 58, no 10). The first call builds the
    // page: its widgets, texts, place in the focus chain and its connections by
    // name to the window's slots. The page is a hidden child of the tab widget
    // until it is opened.
    form::PageForm &page(int pageNumber);
    QWidget *pageWidget(int pageNumber);
    bool isBuilt(int pageNumber) const;

    // Every connection made by name so far, the window's own and the built pages'.
    const std::vector<form::NamedConnection> &connections() const { return connections_; }

private:
    struct Page {
        std::unique_ptr<form::PageForm> form;
        QWidget *widget = nullptr;
        form::TextSetters texts;
        QWidget *lastInFocusChain = nullptr;
    };
    static constexpr int PageSlots = 59; // indexed by page number; 0 and 10 stay empty

    void build(int pageNumber);
    void placeInFocusChain(int pageNumber);

    QMainWindow *window_ = nullptr;
    std::array<Page, PageSlots> pages_;
    std::vector<form::NamedConnection> connections_;
};

namespace Ui {
class VCalculator : public Ui_VCalculator {};
}
