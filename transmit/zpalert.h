#pragma once

#include <QString>

class QWidget;

// Every message box of the tool: an informing alert and the two-button question about
// secure-connection problems, with one title format, button style and cursor.

void showAlert(QWidget *parent,
               const QString &title,
               const QString &text,
               const QString &detail,
               const QString &iconPath,
               bool richText);

bool askIgnoreSslErrors(QWidget *parent,
                        const QString &title,
                        const QString &text,
                        const QString &detail,
                        const QString &acceptText,
                        const QString &rejectText);

QWidget *findAlertParent();
