/*
 * Builds the About window's widgets by hand in two steps: setupUi creates the blue palette,
 * layouts and labels, then retranslateUi fills their texts from translations and the settings
 * passed in. The header row holds the icon and title. Below it come the description panel, the
 * version and date labels, the credits label and a framed grid with two link labels and an emblem.
 * The link labels' plain text is the URL that About's slots open when clicked, so retranslateUi's
 * text is also the link target.
 */
#include "app/ui_about.h"

#include "app/about.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMetaObject>

namespace {
// Looks every string up in the "About" translation context, the same for each caller in this file.
QString tr(const char *source)
{
    return QCoreApplication::translate("About", source);
}

// Starts from a default QFont, so only size, bold and italic differ from the application's default
// font.
QFont boldFont(int pointSize)
{
    QFont f;
    f.setPointSize(pointSize);
    f.setBold(true);
    f.setItalic(false);
    return f;
}

QFont arial9()
{
    QFont f;
    f.setFamilies({QStringLiteral("Arial")});
    f.setPointSize(9);
    return f;
}
} // namespace

void Ui_About::setupUi(QWidget *About, const AboutSettings &settings)
{
    // An existing object name is kept; an empty one is set, so connectSlotsByName and style sheets
    // can address the widget.
    if (About->objectName().isEmpty())
        About->setObjectName(QStringLiteral("About"));
    About->resize(430, 540);
    QPalette palette;
    const QBrush blue(QColor(85, 85, 225), Qt::SolidPattern);
    // The same blue is used for the active, inactive and disabled groups, so the window keeps its
    // colour when it loses focus.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Button, blue);
        palette.setBrush(group, QPalette::Base, blue);
        palette.setBrush(group, QPalette::Window, blue);
    }
    About->setPalette(palette);
    About->setWindowIcon(QIcon(QStringLiteral(":/V.png")));
    // Children take this background unless their own sheet sets one, as the description panel and
    // the frame do.
    About->setStyleSheet(QStringLiteral("background-color: rgb(85, 85, 225);"));

    verticalLayout = new QVBoxLayout(About);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Made without a parent; the vertical layout adopts it when it is added below.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    label_13 = new QLabel(About);
    label_13->setObjectName(QStringLiteral("label_13"));
    label_13->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label_13->setMaximumSize(QSize(70, 70));
    label_13->setAutoFillBackground(false);
    label_13->setStyleSheet(QString());
    label_13->setPixmap(QPixmap(QStringLiteral(":/V.png")));
    // Scales the icon to the label, which is at most 70 by 70.
    label_13->setScaledContents(true);
    horizontalLayout->addWidget(label_13);

    label_11 = new QLabel(About);
    label_11->setObjectName(QStringLiteral("label_11"));
    QSizePolicy stretch4(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A stretch of 4 against the icon's default, so the title takes the row's spare width.
    stretch4.setHorizontalStretch(4);
    label_11->setSizePolicy(stretch4);
    QFont bookman;
    bookman.setFamilies({QStringLiteral("Bookman Old Style")});
    bookman.setPointSize(15);
    bookman.setBold(true);
    bookman.setItalic(false);
    label_11->setFont(bookman);
    label_11->setStyleSheet(QStringLiteral("color: #fff;\nmargin-bottom:0;"));
    label_11->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(label_11);
    verticalLayout->addLayout(horizontalLayout);

    label_15 = new QLabel(About);
    label_15->setObjectName(QStringLiteral("label_15"));
    label_15->setMinimumSize(QSize(0, 150));
    label_15->setStyleSheet(QStringLiteral("color: rgb(222, 226, 197); background-color: rgb(0, 90, 255);"));
    label_15->setFrameShape(QFrame::StyledPanel);
    label_15->setAlignment(Qt::AlignCenter);
    label_15->setIndent(5);
    verticalLayout->addWidget(label_15);

    label_Version = new QLabel(About);
    label_Version->setObjectName(QStringLiteral("label_Version"));
    label_Version->setFont(boldFont(10));
    label_Version->setStyleSheet(QStringLiteral("color: rgb(240, 255, 150);"));
    label_Version->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(label_Version);

    label_Date = new QLabel(About);
    label_Date->setObjectName(QStringLiteral("label_Date"));
    label_Date->setFont(boldFont(10));
    label_Date->setStyleSheet(QStringLiteral("color: rgb(240, 255, 150);"));
    label_Date->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(label_Date);

    label_mail = new ClickableLabel(About);
    label_mail->setObjectName(QStringLiteral("label_mail"));
    label_mail->setMinimumSize(QSize(351, 0));
    // Replaces the finger cursor that ClickableLabel's constructor sets.
    label_mail->setCursor(QCursor(Qt::PointingHandCursor));
    label_mail->setStyleSheet(QStringLiteral("padding: 5px;\ncolor: rgb(210, 210, 210);"));
    label_mail->setAlignment(Qt::AlignCenter);
    // Wraps the credits, whose length depends on the names in the settings.
    label_mail->setWordWrap(true);
    verticalLayout->addWidget(label_mail);

    frame = new QFrame(About);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setStyleSheet(QStringLiteral("background-color: rgb(0, 90, 255);"));
    frame->setFrameShape(QFrame::StyledPanel);
    gridLayout = new QGridLayout(frame);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(9);
    gridLayout->setVerticalSpacing(8);
    gridLayout->setContentsMargins(8, 10, 8, 9);

    label_4 = new QLabel(frame);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setFont(boldFont(9));
    label_4->setStyleSheet(QStringLiteral("color: rgb(170, 170, 255);"));
    gridLayout->addWidget(label_4, 0, 0, 1, 1);

    label_Charge = new ClickableLabel(frame);
    label_Charge->setObjectName(QStringLiteral("label_Charge"));
    label_Charge->setFont(arial9());
    label_Charge->setCursor(QCursor(Qt::PointingHandCursor));
    label_Charge->setStyleSheet(QStringLiteral("color: rgb(222, 226, 197);"));
    label_Charge->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    // This acts only on anchors in rich text; the plain URL here opens through the clicked
    // connection made in About.
    label_Charge->setOpenExternalLinks(true);
    // Row 0, spanning columns 1 and 2; the DARO link below takes column 1 only, beside the emblem.
    gridLayout->addWidget(label_Charge, 0, 1, 1, 2);

    label_9 = new QLabel(frame);
    label_9->setObjectName(QStringLiteral("label_9"));
    label_9->setFont(boldFont(9));
    label_9->setStyleSheet(QStringLiteral("color: rgb(170, 170, 255);"));
    gridLayout->addWidget(label_9, 1, 0, 1, 1);

    label_DARO = new ClickableLabel(frame);
    label_DARO->setObjectName(QStringLiteral("label_DARO"));
    label_DARO->setFont(arial9());
    label_DARO->setCursor(QCursor(Qt::PointingHandCursor));
    label_DARO->setStyleSheet(QStringLiteral("color: rgb(222, 226, 197);"));
    label_DARO->setOpenExternalLinks(true);
    gridLayout->addWidget(label_DARO, 1, 1, 1, 1);

    label_10 = new QLabel(frame);
    label_10->setObjectName(QStringLiteral("label_10"));
    label_10->setMaximumSize(QSize(125, 45));
    label_10->setPixmap(QPixmap(QStringLiteral(":/emblem_little.png")));
    label_10->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    gridLayout->addWidget(label_10, 1, 2, 1, 1);

    // Columns 0, 1 and 2 share the spare width 2:1:1.
    gridLayout->setColumnStretch(0, 2);
    gridLayout->setColumnStretch(1, 1);
    gridLayout->setColumnStretch(2, 1);
    verticalLayout->addWidget(frame);

    // Stretches go by insertion index: 0 is the header row, 1 the description, 2 the version, 3
    // the date, 4 the credits and 5 the frame. Adding or moving a widget shifts these meanings.
    verticalLayout->setStretch(0, 1);
    verticalLayout->setStretch(1, 2);
    verticalLayout->setStretch(2, 1);
    verticalLayout->setStretch(3, 1);
    verticalLayout->setStretch(4, 3);
    verticalLayout->setStretch(5, 0);

    // The texts come last because retranslateUi writes into the labels made above.
    // connectSlotsByName links slots named on_<object>_<signal>; About's slots have other names
    // and are connected in its constructor.
    retranslateUi(About, settings);
    QMetaObject::connectSlotsByName(About);
}

void Ui_About::retranslateUi(QWidget *About, const AboutSettings &settings)
{
    About->setWindowTitle(tr("About Handbook"));
    label_13->setText(QString());
    label_11->setText(tr("Nuclear Spectrometry<br>handbook of Vastrel"));
    label_15->setText(tr(
        "<p><span style=\" font-size:10pt; font-weight:600;\"><br/></span>"
        "<span style=\" font-size:10pt; font-weight:600; color:#e0ea1b;\">Vastrel</span></p>"
        "<hr/>"
        "<p>Beta Decay, Decay of Excited States,<br/>Interaction of Radiation with Matter,<br/>"
        "Beta-ray and Conversion-electron Spectrometry,<br/>Calibration Standards, Nuclear Reaction Experiments<br/></p>"));
    // The version and date are emptied here; About fills them after setupUi, so a later
    // retranslateUi call empties them again.
    label_Version->setText(QString());
    label_Date->setText(QString());
#if QT_CONFIG(tooltip)
    label_mail->setToolTip(tr("send mail to:"));
#endif
    // The credits name people through the program's settings, not in the form.
    label_mail->setText(
        tr("<p>Ported to Windows within the program DARO<sup>++</sup> by %1, on the basis of the printed "
           "handbook by Vastrel (%2).</p><p>Made a cross-platform application on Qt by %3.</p>"
           "<p>Maintained by %4.</p>")
            .arg(settings.porter.toHtmlEscaped(), settings.publisher.toHtmlEscaped(),
                 settings.qtAuthor.toHtmlEscaped(), settings.maintainer.toHtmlEscaped()));
    label_4->setText(tr("Handbook"));
#if QT_CONFIG(tooltip)
    label_Charge->setToolTip(tr("<html><head/><body><p><span style=\" color:#ffffff;\">Link to Handbook</span></p></body></html>"));
#endif
    // Plain text that CmCharge reads back as its URL, so the shown text and the link target are
    // one value.
    label_Charge->setText(settings.handbookUrl);
    label_9->setText(tr("DARO<sup>++</sup>"));
#if QT_CONFIG(tooltip)
    label_DARO->setToolTip(tr("<html><head/><body><p><span style=\" color:#ffffff;\">link to DARO++</span></p></body></html>"));
#endif
    // CmDARO likewise reads this text back as its URL.
    label_DARO->setText(settings.daroUrl);
    label_10->setText(QString());
}
