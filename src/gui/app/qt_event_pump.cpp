#include "app/qt_event_pump.h"

#include <QCoreApplication>

namespace zw::gui {

bool QtEventPump::keepAlive()
{
    if (!stop_ && sinceEvents_.elapsed() >= IntervalMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        sinceEvents_.restart();
    }
    return stop_;
}

} // namespace zw::gui
