#pragma once

#include <QObject>

class QNetworkReply;
class QTimer;

// What one support request carries along besides its data: the watch that gives up a request
// which moves no data. The guard is a child of its reply, so it lives and dies with that one
// attempt; every slot that is handed a reply finds the guard of exactly that attempt.
class CzpTransferGuard final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CzpTransferGuard)

public:
    // A request that moves no data for this long is given up and ends like a lost
    // connection, so that a server that never answers cannot keep the typed report hostage.
    static constexpr int stallLimitMs = 60000;
    // Tests wait less; a value of 0 or below brings back stallLimitMs.
    static void setStallLimitForTesting(int milliseconds);
    static int stallLimit();

    // Attaches a new guard to reply and starts its watch.
    static CzpTransferGuard *attach(QNetworkReply *reply);
    // The guard attached to reply, or null.
    static CzpTransferGuard *of(QNetworkReply *reply);

    // While the user reads a question about the connection, the handshake waits for the
    // answer, and so does the watch.
    void pauseWatch();
    void resumeWatch();
    // The reply has ended: an expiring watch must not abort what the user is being told about.
    void finish();

private:
    explicit CzpTransferGuard(QNetworkReply *reply);

    QNetworkReply *m_reply;
    QTimer *m_stallTimer;
};
