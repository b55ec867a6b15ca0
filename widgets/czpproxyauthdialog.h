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
    // proxy: "host:port" as the user knows it from the system settings.
    explicit CzpProxyAuthDialog(const QString &proxy, QWidget *parent = nullptr);
    ~CzpProxyAuthDialog() override;

    QString userName() const;
    QString password() const;

    // Runs the dialog modally; true with user and password filled in when the user chose OK.
    static bool ask(QWidget *parent, const QString &proxy, QString *user, QString *password);

private:
    QLineEdit *m_userName;
    QLineEdit *m_password;
};
