#pragma once
// Sub-page "Statistisch" of the calculation: which statistics the number pool prefers.
#include <QWidget>

namespace zw {
class Session;
}

namespace zw::gui {

class StatisticsOptionsPage : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsOptionsPage(Session& session, QWidget* parent = nullptr);

private:
    Session& session_;
};

} // namespace zw::gui
