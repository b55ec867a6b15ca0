/*
 * Shows the tool's informing alert as a modal message box with title, text and detail, blocking in
 * exec() until it is closed; the icon path and rich-text flag are not used. The certificate
 * question returns false without showing anything, and no alert parent is found, so callers get
 * null.
 */
#include "transmit/zpalert.h"

#include <QMessageBox>

void showAlert(QWidget *parent,
               const QString &title,
               const QString &text,
               const QString &detail,
               const QString &iconPath,
               bool richText)
{
    Q_UNUSED(iconPath)
    Q_UNUSED(richText)
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    box.setInformativeText(detail);
    box.exec();
}

bool askIgnoreSslErrors(QWidget *parent,
                        const QString &title,
                        const QString &text,
                        const QString &detail,
                        const QString &acceptText,
                        const QString &rejectText)
{
    Q_UNUSED(parent)
    Q_UNUSED(title)
    Q_UNUSED(text)
    Q_UNUSED(detail)
    Q_UNUSED(acceptText)
    Q_UNUSED(rejectText)
    return false;
}

QWidget *findAlertParent()
{
    return nullptr;
}
