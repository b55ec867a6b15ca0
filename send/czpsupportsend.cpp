#include "send/czpsupportsend.h"

#include "form/zpsentrequests.h"
#include "transmit/zpservicerequest.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QUuid>

CzpSupportSend::CzpSupportSend(QObject *replyReceiver)
    : QObject(replyReceiver)
    , m_replyReceiver(replyReceiver)
{}

CzpSupportSend::~CzpSupportSend()
{
    // The manager is the receiver's child; an attempt still under way ends with its send.
    delete m_manager;
}

bool CzpSupportSend::isKeyPicture(const QPixmap &picture)
{
    if (picture.cacheKey() == m_keyPictureCacheKey)
        return true;
    // The same pixels in another pixmap (read anew from the draft's copy) are the same picture.
    // Compared as they are, not through a digest: a digest of every pixel of a 4K screen takes
    // the GUI thread a fifth of a second at every new form, a comparison stops at the first
    // difference and costs a few milliseconds when there is none.
    if (picture.toImage() != m_keyPicture)
        return false;
    m_keyPictureCacheKey = picture.cacheKey();
    return true;
}

void CzpSupportSend::takeKeyPicture(const QPixmap &picture)
{
    m_keyPictureCacheKey = picture.cacheKey();
    // Shares the pixmap's pixels as long as it lives.
    m_keyPicture = picture.toImage();
}

QString CzpSupportSend::requestKeyFor(const SzpSupportForm &form, const QPixmap &picture)
{
    if (m_requestKey.isEmpty() || form != m_requestKeyForm || !isKeyPicture(picture)) {
        m_requestKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_requestKeyForm = form;
        takeKeyPicture(picture);
    }
    return m_requestKey;
}

QString CzpSupportSend::requestKeyOf(const SzpSupportForm &form, const QPixmap &picture)
{
    if (m_requestKey.isEmpty() || form != m_requestKeyForm || !isKeyPicture(picture))
        return QString();
    return m_requestKey;
}

void CzpSupportSend::restoreRequestKey(const QString &key,
                                       const SzpSupportForm &form,
                                       const QPixmap &picture)
{
    m_requestKey = key;
    m_requestKeyForm = form;
    takeKeyPicture(picture);
}

void CzpSupportSend::start(const SzpSupportForm &form, QFile *archiveFile)
{
    delete m_manager;
    m_stopped = false;
    m_sentListKeptAside.clear();

    // Most users sit behind the proxy of their company: the request takes the way the system
    // settings give (on Linux the variables https_proxy and no_proxy).
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    m_manager = new QNetworkAccessManager(m_replyReceiver);

    zpRegisterServiceRequestMetaTypes();
    // clang-format off
    connect(m_manager, SIGNAL(finished(QNetworkReply*)),
            m_replyReceiver, SLOT(slotNetworkRequestFinished(QNetworkReply*)));
    connect(m_manager, SIGNAL(sslErrors(QNetworkReply*,QList<QSslError>)),
            m_replyReceiver, SLOT(slotSSLErrorHandler(QNetworkReply*,QList<QSslError>)));
    // clang-format on

    m_upload = new CzpSupportUpload(m_manager);
    connect(m_upload, &CzpSupportUpload::signalPosted, this, &CzpSupportSend::signalPosted);
    connect(m_upload,
            &CzpSupportUpload::signalUploadProgress,
            this,
            &CzpSupportSend::signalUploadProgress);
    connect(m_upload,
            &CzpSupportUpload::signalCertificateQuestion,
            this,
            &CzpSupportSend::signalCertificateQuestion);
    connect(m_upload,
            &CzpSupportUpload::signalProxyCredentialsRequired,
            this,
            &CzpSupportSend::signalProxyCredentialsRequired);

    m_upload->post(buildServiceUrl(form.urlValues()), form.fields(), archiveFile, m_requestKey);
}

bool CzpSupportSend::isSending() const
{
    return m_upload && m_upload->isUnderWay();
}

void CzpSupportSend::stop()
{
    if (!m_manager)
        return;
    // The ending replies report nothing: the user knows, and the draft keeps the form.
    m_stopped = true;
    if (m_upload)
        m_upload->abort();
    endAttempt();
}

bool CzpSupportSend::belongsToAttempt(const QNetworkReply *reply) const
{
    return reply && m_manager && m_upload && reply->manager() == m_manager;
}

void CzpSupportSend::handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    if (belongsToAttempt(reply))
        m_upload->handleSslErrors(reply, errors);
}

void CzpSupportSend::handleFinished(QNetworkReply *reply)
{
    if (!belongsToAttempt(reply) || m_stopped)
        return;
    const std::optional<SzpUploadResult> result = m_upload->handleFinished(reply);
    // Posted once more within the attempt.
    if (!result)
        return;
    endAttempt();

    if (result->delivered) {
        // Kept beside the drafts, so the number outlives the box and the program.
        zpRecordSentRequest(SzpSentRequest{QDateTime::currentDateTimeUtc(),
                                           m_requestKeyForm.subject,
                                           result->requestNumber},
                            &m_sentListKeptAside);
        m_requestKey.clear();
    }
    Q_EMIT signalFinished(*result);
}

void CzpSupportSend::endAttempt()
{
    // Freed once the signal that brought the last reply has been delivered: the manager is
    // still emitting it.
    if (m_manager)
        m_manager->deleteLater();
    m_manager.clear();
    m_upload.clear();
}

void CzpSupportSend::ignoreCertificateErrors()
{
    if (m_upload)
        m_upload->ignoreCertificateErrors();
}

void CzpSupportSend::setProxyCredentials(const QString &user, const QString &password)
{
    if (m_upload)
        m_upload->setProxyCredentials(user, password);
}
