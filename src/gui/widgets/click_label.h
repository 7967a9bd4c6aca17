#pragma once
// A label that reports clicks: row captions toggle the lock, link labels and
// banners open addresses.
#include <QLabel>

namespace zw::gui {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace zw::gui
