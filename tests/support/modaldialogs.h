#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace platform {

// Calls `step` with the modal dialog of type Dialog as soon as one is shown, from inside the
// dialog's own event loop: the way a test answers a dialog that a call it makes opens and waits on.
// A dialog that `step` leaves open (a failed check returns early) is rejected, so the test ends.
template <typename Dialog> void WhenModalShown(std::function<void(Dialog *)> step)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            const QPointer<Dialog> shown(dialog);
            step(dialog);
            if (shown && shown->isVisible())
                shown->reject();
        }
    });
    poll->start();
}

} // namespace platform
