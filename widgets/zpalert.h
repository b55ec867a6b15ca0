#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

class QMessageBox;
class QWidget;

// Every message box of the tool: an informing alert and the two-button question about
// secure-connection problems, with one title format, button style and cursor, each at least as
// wide as its whole title needs in the title bar. The texts arrive already translated.

// The picture every alert of the tool shows.
inline QString zpAlertIconPath()
{
    return QStringLiteral(":/ZP8_items/Logos/warning.png");
}

// A button of an alert that puts one text on the clipboard, such as a request number the user
// will have to quote. The button's words arrive translated: a short caption, and the full words
// a screen reader says, before and after the copy.
struct SzpAlertCopy
{
    QString text; // what goes on the clipboard; none: the alert has no such button
    QString buttonText;
    QString accessibleName;
    QString copiedText;
    QString copiedAccessibleName;
};

// A modal information box with the single default confirming button. Without a parent the
// box is attached to findAlertParent() (none in the stand-alone tool). The picture at iconPath
// is shown at 80 x 80; detail, when not empty, appears as the informative text. With a text to
// copy, a second button copies it and leaves the box open; the confirming button stays the one
// that Return and Escape press.
void showAlert(QWidget *parent,
               const QString &title,
               const QString &text,
               const QString &detail,
               const QString &iconPath,
               bool richText,
               const SzpAlertCopy &copy = SzpAlertCopy());

// True exactly when the accept button was clicked; Escape or closing the window answer false.
// The reject button is the default and the Escape button, and the accept button takes no click
// or key during the first zpQuestionAcceptDelayMs after the box is shown: a Return or a click
// meant for the window below cannot answer the question by accident.
// While the box exists, openBox (when given) points to it, so that the asker can withdraw the
// question: a box closed by its asker counts as the reject button.
bool askIgnoreSslErrors(QWidget *parent,
                        const QString &title,
                        const QString &text,
                        const QString &detail,
                        const QString &acceptText,
                        const QString &rejectText,
                        QPointer<QMessageBox> *openBox = nullptr);

constexpr int zpQuestionAcceptDelayMs = 1000;

// The document preview of a family application's main window when this code runs beside one,
// otherwise null.
QWidget *findAlertParent();

// "<application name> - <title>".
QString zpAlertWindowTitle(const QString &title);

// Top-left corner of an alert in its parent's coordinates: centred horizontally, its vertical
// centre a quarter of its height above the parent's centre.
QPoint zpAlertPosition(const QSize &parentSize, const QSize &boxSize);

// Minimum size of a question button with the given preferred size.
QSize zpQuestionButtonMinimumSize(const QSize &preferredSize);

extern const char zpAlertButtonStyleSheet[];
