#include "stats/chart_page.h"
#include "app/session.h"
#include "widgets/controls.h"
#include "widgets/option_binding.h"

#include <QDateEdit>
#include <QFrame>

namespace zw::gui {

ChartPage::ChartPage(Session& session, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet3"));

    chart_ = control<QFrame>(this, QStringLiteral("Chart1"), QRect(4, 36, 585, 380));
    chart_->setFrameShape(QFrame::StyledPanel);
    markNotTranslatable(chart_);

    auto* start = control<QDateEdit>(this, QStringLiteral("DateTimePicker2"), QRect(4, 6, 110, 24));
    start->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    start->setMinimumDate(toDate(FirstDrawDay));
    start->setCalendarPopup(true);
    setHint(start,
            QStringLiteral(
                "Dieses Datum gilt als ENddatum für die Berechnung, Ziehungen danach werden nicht "
                "berücksichtigt"));
    bindDateEdit(start, session.options, start->objectName());
}

} // namespace zw::gui
