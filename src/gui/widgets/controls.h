#pragma once
// Creating controls the way the pages are designed: a name (the control's data
// name for settings and language files), an absolute place and a hint.
#include <QRect>
#include <QString>
#include <QWidget>

namespace zw::gui {

template <class W, class... Args>
W* control(QWidget* parent, const QString& name, const QRect& place, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(name);
    w->setGeometry(place);
    return w;
}

// The hint shows in the status bar while the mouse is over the control.
inline void setHint(QWidget* w, const QString& hint)
{
    w->setToolTip(hint);
}

// Keeps a control out of the language files (chart areas and the like).
inline void markNotTranslatable(QWidget* w)
{
    w->setProperty("translatable", false);
}

} // namespace zw::gui
