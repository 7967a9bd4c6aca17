#include "app/status_bar.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace zw::gui {

TwoPanelStatusBar::TwoPanelStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    for (auto*& p : panels_) {
        p = new QLabel(this);
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        p->setTextFormat(Qt::PlainText);
        p->setMinimumWidth(1);
    }
    panels_[0]->setFixedWidth(150);
    addWidget(panels_[0], 0);
    addWidget(panels_[1], 1);
}

void TwoPanelStatusBar::setPanelText(int panel, const QString& text)
{
    panels_[std::size_t(panel)]->setText(text);
}

QString TwoPanelStatusBar::panelText(int panel) const
{
    return panels_[std::size_t(panel)]->text();
}

HintRelay::HintRelay(TwoPanelStatusBar* bar) : QObject(bar), bar_(bar)
{
    qApp->installEventFilter(this);
}

bool HintRelay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::ToolTip) {
        if (auto* w = qobject_cast<QWidget*>(watched); w && !w->toolTip().isEmpty())
            bar_->setPanelText(1, w->toolTip());
    }
    return false;
}

} // namespace zw::gui
