#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

// One message told to a screen reader: an object of the notification role that carries the
// message as its name, unchanged for as long as it lives.
class CzpAnnouncement final : public QObject
{
    Q_OBJECT

public:
    CzpAnnouncement(const QString &message, QObject *parent);

    QString message() const { return m_message; }

private:
    const QString m_message;
};

// Tells a screen reader short messages once each, without moving the keyboard's focus and
// without drawing anything: the milestones of a send, a result the window keeps. The words are
// those the window shows elsewhere (the status line, the notice).
//
// Orca (43, over AT-SPI) speaks a message when an object of the notification role appears,
// and waits until it has said what it was saying; it leaves the toolkit's alert event, a
// status line's message and a label's new text unsaid. Every message is such an object of its
// own, so that one told right after another is still read with its own words, and it is
// reported as the application's own rather than the window's: the screen reader then says the
// message alone, not the window's name and description before every one.
class CzpAnnouncer final : public QObject
{
    Q_OBJECT

public:
    explicit CzpAnnouncer(QObject *parent = nullptr);

    void announce(const QString &message);

private:
    // The messages still readable; the oldest go once a screen reader is long done with them.
    QList<QPointer<CzpAnnouncement>> m_announcements;
};
