#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class CzpOnlineSupportDialog;
class QMessageBox;
class QPushButton;
class QWidget;

// Drives the support dialog as a user does: types into the form, reads it back and answers
// the message boxes it opens.

// Everything the user enters or chooses in the form.
struct SzpTypedForm
{
    QString email = QStringLiteral("j.mueller@example.com");
    QString confirmEmail = QStringLiteral("j.mueller@example.com");
    QString name = QStringLiteral("J\u00fcrgen M\u00fcller");
    QString ticket = QStringLiteral("4711");
    QString subject = QStringLiteral("Scanner \u00fcberhitzt");
    QString problem = QStringLiteral("The scanner stops after the preview scan.\n"
                                     "It happens every time, with every film type.");
    int language = -1;       // index of the language choice
    int screenshotType = -1; // index of the screenshot choice

    // The texts alone, whatever the choices.
    bool sameTextsAs(const SzpTypedForm &other) const;
    bool operator==(const SzpTypedForm &other) const;
    bool operator!=(const SzpTypedForm &other) const { return !(*this == other); }
    QString describe() const;
};

// Shows a new dialog, lets its start-up language change pass (it re-translates, and so
// empties, some fields) and types the form into it. The choices keep the dialog's own.
std::unique_ptr<CzpOnlineSupportDialog> zpOpenTypedDialog(const SzpTypedForm &form);
SzpTypedForm zpFormOf(const QWidget *dialog);
QPushButton *zpSendButton(const QWidget *dialog);
QString zpStatusMessage(const QWidget *dialog);
// The result kept above the status line until the next action; empty when none is shown.
QString zpNoticeText(const QWidget *dialog);
// The reasons shown under the form's fields.
QStringList zpFieldNotes(const QWidget *dialog);
// Views the screenshot as a user does: a click (or a key, when given) on the screenshot area
// opens the cover editor, whose "Open in image viewer" is pressed before it is closed
// unchanged. False when no cover editor opened.
bool zpViewScreenshot(QWidget *area, int key = 0);

// Answers every message box that becomes the active modal widget: records what it showed and
// clicks the button chosen for its title (the first button otherwise), after keeping it open
// for as long as asked.
class CzpModalAnswerer final : public QObject
{
public:
    struct Box
    {
        QString title;
        QString text;
        QString detail;
        QStringList buttons;
        qint64 openedAt = 0;   // milliseconds since the answerer was made
        qint64 answeredAt = 0; // ditto
    };

    CzpModalAnswerer();

    void answer(const QString &titleSuffix, const QString &buttonText);
    void keepOpen(const QString &titleSuffix, int milliseconds);
    // Runs once while a box is open, before it is answered.
    std::function<void(const Box &)> whileOpen;

    QList<Box> boxes;
    // Boxes whose title ends with the suffix.
    int count(const QString &titleSuffix) const;

private:
    void poll();

    struct Rule
    {
        QString titleSuffix;
        QString buttonText;
        int keepOpenMs = 0;
    };

    QTimer m_timer;
    qint64 m_start = 0;
    QList<Rule> m_rules;
    QPointer<QMessageBox> m_current;
    QList<QPointer<QMessageBox>> m_handled;
};
