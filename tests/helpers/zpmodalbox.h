#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// Runs action on the first message box that becomes the active modal widget; the action is
// expected to close it. A box opened with exec() blocks the test, so the watch runs from a
// timer. Gives up after five seconds; deleting the returned timer gives up at once.
inline QPointer<QTimer> zpOnModalMessageBox(std::function<void(QMessageBox *)> action)
{
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, attempts = 0]() mutable {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box && ++attempts < 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (box)
            action(box);
    });
    timer->start();
    return timer;
}
