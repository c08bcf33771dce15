#include "PopupWatch.h"

#include "MouseRouting.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {
// One for the application, made at the first accepted press; it goes with the
// application object.
QPointer<PopupWatch>& theWatch()
{
    static QPointer<PopupWatch> watch;
    return watch;
}
} // namespace

PopupWatch::PopupWatch() : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
}

void PopupWatch::watch(MouseRouting& press)
{
    QPointer<PopupWatch>& watch = theWatch();
    if (!watch)
        watch = new PopupWatch;
    watch->open_.push_back(&press);
}

void PopupWatch::forget(MouseRouting& press)
{
    if (PopupWatch* watch = theWatch())
        std::erase(watch->open_, &press);
}

bool PopupWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !open_.empty() && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->windowType() == Qt::Popup)
        endOpenPresses();
    return false;
}

void PopupWatch::endOpenPresses()
{
    // Each MouseUp handler may end or destroy another press: end only the
    // ones still open.
    const std::vector<MouseRouting*> ending = open_;
    for (MouseRouting* press : ending)
        if (std::ranges::find(open_, press) != open_.end())
            press->grabLost();
}
