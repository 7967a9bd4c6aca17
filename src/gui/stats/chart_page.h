#pragma once
// The page "Diagramm": the statistics chart and the start date of the draw window.
#include <QWidget>

class QFrame;

namespace zw {
class Session;
}

namespace zw::gui {

class ChartPage : public QWidget {
    Q_OBJECT
public:
    explicit ChartPage(Session& session, QWidget* parent = nullptr);

    // Where the chart goes.
    QFrame* chartArea() const { return chart_; }

private:
    QFrame* chart_;
};

} // namespace zw::gui
