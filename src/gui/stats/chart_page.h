#pragma once
// The page "Diagramm": the statistics chart, the buttons of the chart
// statistics and the start date of the draw window.
#include <QWidget>

namespace zw {
class Session;
}

namespace zw::gui {

class ChartView;

class ChartPage : public QWidget {
    Q_OBJECT
public:
    explicit ChartPage(Session& session, QWidget* parent = nullptr);

    ChartView* chart() const { return chart_; }

private:
    void createButtons(int left, int top);

    Session& session_;
    ChartView* chart_;
};

} // namespace zw::gui
