#include "widgets/czpproxyauthdialog.h"

#include "widgets/zpalert.h"
#include "widgets/zpcursors.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

CzpProxyAuthDialog::CzpProxyAuthDialog(const QString &proxy,
                                       bool refused,
                                       const QString &userName,
                                       QWidget *parent)
    : QDialog(parent)
    , m_userName(new QLineEdit(this))
    , m_password(new QLineEdit(this))
{
    setObjectName(QStringLiteral("proxyAuthDialog"));
    setWindowTitle(zpAlertWindowTitle(tr("Proxy authentication")));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The proxy's name comes from the environment or the system settings: shown as it is,
    // never read as markup.
    auto *text = new QLabel(tr("The proxy %1 requires a user name and password.").arg(proxy), this);
    text->setObjectName(QStringLiteral("proxyTextLabel"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);

    auto *refusedText = new QLabel(tr("The user name or password was not accepted."), this);
    refusedText->setObjectName(QStringLiteral("proxyRefusedLabel"));
    refusedText->setTextFormat(Qt::PlainText);
    refusedText->setWordWrap(true);
    refusedText->setVisible(refused);

    m_userName->setObjectName(QStringLiteral("userNameLineEdit"));
    m_password->setObjectName(QStringLiteral("passwordLineEdit"));
    m_password->setEchoMode(QLineEdit::Password);

    auto *fields = new QFormLayout;
    fields->addRow(tr("User name:"), m_userName);
    fields->addRow(tr("Password:"), m_password);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("proxyButtonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(refusedText);
    layout->addLayout(fields);
    layout->addWidget(buttons);

    setStyleSheet(QString::fromLatin1(zpAlertButtonStyleSheet));
    setCursor(zpCursor(1));

    // Wide enough for the whole title in every language: the title bar adds its icon and
    // buttons to the text.
    constexpr int titleBarExtra = 160;
    setMinimumWidth(qMax(minimumSizeHint().width(),
                         fontMetrics().horizontalAdvance(windowTitle()) + titleBarExtra));

    if (refused && !userName.isEmpty()) {
        // The user name was probably right; the password is what to type again.
        m_userName->setText(userName);
        m_password->setFocus(Qt::OtherFocusReason);
    } else {
        m_userName->setFocus(Qt::OtherFocusReason);
    }
}

CzpProxyAuthDialog::~CzpProxyAuthDialog()
{
    // The typed password does not linger in the edit's memory after the dialog is gone.
    m_password->clear();
    m_userName->clear();
}

QString CzpProxyAuthDialog::userName() const
{
    return m_userName->text();
}

QString CzpProxyAuthDialog::password() const
{
    return m_password->text();
}

bool CzpProxyAuthDialog::ask(
    QWidget *parent, const QString &proxy, bool refused, QString *user, QString *password)
{
    // On the heap, because the parent may go away while the dialog runs and take it along.
    auto dialog = std::make_unique<CzpProxyAuthDialog>(proxy, refused, *user, parent);
    const QPointer<CzpProxyAuthDialog> guard(dialog.get());
    const int result = dialog->exec();
    if (!guard) {
        (void)dialog.release();
        return false;
    }
    if (result != QDialog::Accepted)
        return false;
    *user = dialog->userName();
    *password = dialog->password();
    return true;
}
