#include "widgets/czpannouncer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QCoreApplication>

namespace {

// A screen reader reads a message within moments of its appearance; a few more stay, for one
// that reads them late in a quick succession.
constexpr int keptAnnouncements = 8;

class AnnouncementAccessible final : public QAccessibleObject
{
public:
    explicit AnnouncementAccessible(CzpAnnouncement *announcement)
        : QAccessibleObject(announcement)
    {}

    // The application's own: a screen reader that finds a dialog above a notification says
    // the dialog's name and description first.
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<CzpAnnouncement *>(object())->message()
                                      : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return QAccessible::State(); }
};

QAccessibleInterface *announcementFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("CzpAnnouncement"))
        return new AnnouncementAccessible(static_cast<CzpAnnouncement *>(object));
    return nullptr;
}

} // namespace

CzpAnnouncement::CzpAnnouncement(const QString &message, QObject *parent)
    : QObject(parent)
    , m_message(message)
{}

CzpAnnouncer::CzpAnnouncer(QObject *parent)
    : QObject(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(announcementFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

void CzpAnnouncer::announce(const QString &message)
{
    if (message.isEmpty())
        return;
    auto *announcement = new CzpAnnouncement(message, this);
    m_announcements.append(announcement);
    while (m_announcements.size() > keptAnnouncements)
        delete m_announcements.takeFirst();
    // It appears: that is what the screen reader speaks.
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
