#include "stats/chart_view.h"
#include "stats/chart_data.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace zw::gui {

namespace {

QBarSet* colouredSet(const QString& name, PointColour colour)
{
    auto* set = new QBarSet(name);
    const QColor c = QColor::fromRgb(rgbOf(colour));
    set->setColor(c);
    set->setBorderColor(c); // a rim in the set colour would show on the other set's bars
    return set;
}

} // namespace

ChartView::ChartView(const ChartData& data, QWidget* parent)
    : QChartView(parent), data_(data), main_(new QStackedBarSeries),
      secondary_(new QBarSeries), red_(colouredSet(QStringLiteral("Rot"), PointColour::Red)),
      green_(colouredSet(QStringLiteral("Grün"), PointColour::Green)),
      categoryAxis_(new QBarCategoryAxis), valueAxis_(new QValueAxis)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    main_->setName(QStringLiteral("Series2"));
    main_->setBarWidth(0.8);
    main_->append(green_);
    main_->append(red_);
    secondary_->setName(QStringLiteral("Series1"));
    chart->addSeries(main_);
    chart->addSeries(secondary_);

    // The theme sets the axis fonts in addAxis: ours come after it.
    chart->addAxis(categoryAxis_, Qt::AlignBottom);
    chart->addAxis(valueAxis_, Qt::AlignLeft);
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(main_), static_cast<QAbstractSeries*>(secondary_)}) {
        s->attachAxis(categoryAxis_);
        s->attachAxis(valueAxis_);
    }
    QFont small = categoryAxis_->labelsFont();
    small.setPointSize(7);
    categoryAxis_->setLabelsFont(small);
    categoryAxis_->setTruncateLabels(false); // 49 narrow categories would all read "…"
    QFont title = categoryAxis_->titleFont();
    title.setPointSize(8);
    title.setBold(false);
    categoryAxis_->setTitleFont(title);
    valueAxis_->setLabelsFont(small);
    valueAxis_->setLabelFormat(QStringLiteral("%d"));

    setChart(chart);
    setRenderHint(QPainter::Antialiasing, false);
    connect(&data_, &ChartData::changed, this, &ChartView::redraw);
    redraw();
}

void ChartView::redraw()
{
    const ChartSeries& points = data_.main();
    QStringList labels;
    QList<qreal> red, green;
    redFlags_.clear();
    for (const ChartPoint& p : points.points) {
        labels << p.label;
        const bool isRed = p.colour == PointColour::Red;
        redFlags_ << isRed;
        red << (isRed ? p.value : 0);
        green << (isRed ? 0 : p.value);
    }
    red_->remove(0, red_->count());
    green_->remove(0, green_->count());
    red_->append(red);
    green_->append(green);
    main_->setVisible(points.active);
    secondary_->setVisible(data_.secondary().active);

    categoryAxis_->clear();
    categoryAxis_->append(labels);
    categoryAxis_->setTitleText(data_.categoryTitle());

    // A range of one value would leave the axis without a span to draw.
    const int low = data_.axisMinimum();
    const int high = data_.axisMaximum();
    valueAxis_->setRange(low, high > low ? high : low + 1);
}

QList<qreal> ChartView::values() const
{
    QList<qreal> v;
    for (int i = 0; i < green_->count(); ++i) v << green_->at(i) + red_->at(i);
    return v;
}

QList<bool> ChartView::redBars() const
{
    return redFlags_;
}

QStringList ChartView::categories() const
{
    return categoryAxis_->categories();
}

QString ChartView::categoryTitle() const
{
    return categoryAxis_->titleText();
}

qreal ChartView::axisMinimum() const
{
    return valueAxis_->min();
}

qreal ChartView::axisMaximum() const
{
    return valueAxis_->max();
}

} // namespace zw::gui
