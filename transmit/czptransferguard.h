#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslError>

class QNetworkAccessManager;
class QTcpSocket;
class QTimer;

// What one attempt of a support request carries along besides its data: the proxy it goes
// through, the watch that gives up a request which moves no data, the watch of the secure
// connection's greeting, the deadline of the answer, the bounded copy of the reply body, the
// user's answer to the certificate question and the count of proxy credential questions. It asks
// nobody anything; the upload (CzpSupportUpload) does. The guard is a child of its reply, so it
// lives and dies with that one attempt; every slot that is handed a reply finds the guard of
// exactly that attempt, and nothing of it outlives the attempt.
class CzpTransferGuard final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CzpTransferGuard)

public:
    // A request that moves no data for this long while it is being sent is given up and ends
    // like a lost connection, so that a server that never answers cannot keep the typed report
    // hostage.
    static constexpr int stallLimitMs = 60000;
    // Tests wait less; a value of 0 or below brings back stallLimitMs.
    static void setStallLimitForTesting(int milliseconds);
    static int stallLimit();

    // Once the toolkit has handed over the last byte, the tool cannot know how much of the
    // request the system's socket buffer (megabytes) and the path (a relay, a proxy) still
    // hold: on an uplink of a few kilobytes a second that takes minutes, and the service
    // answers only after the last byte. The whole answer is awaited this long after the last
    // byte went out, whatever moves or does not; the user sees the wait and may stop it.
    static constexpr int answerWaitMs = 600000;
    // Tests wait less; a value of 0 or below brings back answerWaitMs.
    static void setAnswerWaitForTesting(int milliseconds);
    static int answerWait();

    // A TLS server answers the greeting of a new connection within milliseconds, even over a
    // slow link: only a few kilobytes pass. When nothing has come back this long after the
    // connection was begun, the tool asks whether the server takes connections at all (a probe
    // connection, bounded by greetingProbeLimitMs). If it does, the server is not speaking TLS
    // there (a plain-HTTP server waiting for its request line, a silent service), and the
    // attempt ends at once instead of at the stall limit; if it does not, the host is
    // unreachable, which the other watches report.
    static constexpr int greetingLimitMs = 10000;
    static constexpr int greetingProbeLimitMs = 3000;

    // The most of a reply body the tool keeps. The success rule reads only its beginning; a
    // longer reply is ended there and judged on what was read.
    static constexpr qint64 replyLimit = 64 * 1024;

    // Proxy credential questions in one attempt: the first one and two more after a wrong
    // password.
    static constexpr int proxyQuestionLimit = 3;

    // Attaches a new guard to reply and starts its watch. A reply that carries on the attempt
    // of an earlier one (the same request posted again) takes over what was decided for it:
    // the accepted certificate errors and the count of proxy questions.
    static CzpTransferGuard *attach(QNetworkReply *reply,
                                    const CzpTransferGuard *earlier = nullptr);
    // The guard attached to reply, or null.
    static CzpTransferGuard *of(QNetworkReply *reply);

    // The proxy the reply goes through, as its manager chose it; NoProxy when it goes directly.
    const QNetworkProxy &proxy() const { return m_proxy; }
    // The reply's error, with a proxy that could not be reached named as such
    // (ProxyConnectionRefusedError, ProxyNotFoundError, ProxyConnectionClosedError,
    // ProxyTimeoutError), whatever the toolkit reported it as.
    QNetworkReply::NetworkError networkError() const;

    // While the user reads a question about the connection, the handshake waits for the
    // answer, and so do the watches.
    void pauseWatch();
    void resumeWatch();
    // The server answered the secure connection's greeting: with certificate errors, before
    // the question about them is asked.
    void noteGreetingAnswered();
    // The server took the connection and left the greeting unanswered: the watch of the
    // greeting aborted the reply.
    bool greetingUnanswered() const { return m_greetingUnanswered; }
    // The reply has ended: an expiring watch must not abort what the user is being told about.
    void finish();

    // The certificate question. The toolkit reports the same errors again when it reconnects
    // within the attempt (for instance after the server dropped the half-open connection while
    // the user was reading); the user's "ignore" holds for exactly the errors and certificates
    // it was given for.
    bool hasAccepted(const QList<QSslError> &errors) const;
    void accept(const QList<QSslError> &errors);
    // The user ended the attempt ("Abort", "Cancel"): the reply is aborted as soon as control
    // is back in the event loop, and no further question is asked.
    void endAttempt();
    bool isEnded() const { return m_ended; }
    // The watch or the answer deadline ran out and aborted the reply.
    bool timedOut() const { return m_timedOut; }

    // Proxy credential questions: whether another one may be asked within the attempt (not
    // after the user ended it, at most proxyQuestionLimit), and counting the one being asked.
    bool mayAskProxy() const { return !m_ended && m_proxyQuestions < proxyQuestionLimit; }
    void countProxyQuestion() { ++m_proxyQuestions; }
    int proxyQuestions() const { return m_proxyQuestions; }
    // The toolkit ends a tunnel whose proxy refused the user's credentials without asking
    // again. Whether the attempt still asks: the proxy refused the tunnel after the user gave
    // credentials, so not a byte of the upload went out, the user did not cancel, and
    // questions are left; the request is then posted once more within the attempt. Any other
    // end (a stall, the answer deadline, a failure after the upload started) is the attempt's
    // end: a new post could be a second copy of a request the service has.
    bool mayAskProxyAgain() const;
    // The guard of the reply of manager that is still under way, for the manager's signals
    // that name no reply.
    static CzpTransferGuard *current(const QNetworkAccessManager *manager);

    // The beginning of the reply body, at most replyLimit bytes, with what is still waiting in
    // the reply taken in first.
    QByteArray takeReplyBody();

private:
    explicit CzpTransferGuard(QNetworkReply *reply);

    void readReply();
    void abortReply();
    void timeOut();
    void noteUploadProgress(qint64 sent, qint64 total);
    void noteStartedConnecting();
    void probeGreeting();
    void dropProbe();

    QNetworkReply *m_reply;
    QNetworkProxy m_proxy;
    QTimer *m_stallTimer;
    QTimer *m_answerTimer;
    QTimer *m_greetingTimer;
    // The probe connection of the greeting watch, while it is under way.
    QPointer<QTcpSocket> m_probe;
    QByteArray m_body;
    bool m_overflow = false;
    bool m_ended = false;
    bool m_timedOut = false;
    bool m_uploadStarted = false;
    bool m_startedConnecting = false;
    bool m_greetingAnswered = false;
    bool m_greetingUnanswered = false;
    bool m_paused = false;
    int m_proxyQuestions = 0;
    // Error code and certificate digest of every error the user chose to ignore.
    QList<QPair<int, QByteArray>> m_accepted;
};
