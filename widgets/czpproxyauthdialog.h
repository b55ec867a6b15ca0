#pragma once

#include <QDialog>

class QLineEdit;

// The question for the user name and password of a proxy that asks for them, in the look of
// the tool's other boxes. The answer goes straight to the request that needs it; the dialog
// keeps nothing once it is closed.
class CzpProxyAuthDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CzpProxyAuthDialog)

public:
    // proxy: "host:port" as the user knows it from the system settings. refused: the proxy did
    // not accept the credentials of the last question; userName: the one given then.
    explicit CzpProxyAuthDialog(const QString &proxy,
                                bool refused = false,
                                const QString &userName = QString(),
                                QWidget *parent = nullptr);
    ~CzpProxyAuthDialog() override;

    QString userName() const;
    QString password() const;

    // Runs the dialog modally; true with user and password filled in when the user chose OK.
    // With refused, the dialog says that the last answer was not accepted and starts with the
    // user name *user.
    static bool
    ask(QWidget *parent, const QString &proxy, bool refused, QString *user, QString *password);

private:
    QLineEdit *m_userName;
    QLineEdit *m_password;
};
