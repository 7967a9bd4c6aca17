#pragma once
// The statistics buttons of every page: each runs one chart statistic under the
// busy cursor and brings the chart page to the front when that statistic's
// handler does so.
#include <QString>

class QAbstractButton;
class QWidget;

namespace zw {
class Session;
}

namespace zw::gui {

// Runs the statistic whose window handler is `handler` ("Button5Click", ...).
// `from` is any widget of the main window. False when it failed (reported).
bool runChartStatistic(Session& session, QWidget* from, const char* handler);

// Brings the page "Diagramm" to the front of the main window `from` lives in.
void showChartPage(QWidget* from);

// Makes a click on the button run the statistic.
void connectStatistic(QAbstractButton* button, Session& session, const char* handler);

} // namespace zw::gui
