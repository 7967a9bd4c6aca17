#include "tips/calculation_page.h"
#include "tips/general_options_page.h"
#include "tips/mathematics_page.h"
#include "tips/slip_optimisation_page.h"
#include "tips/statistics_options_page.h"
#include "tips/superzahl_page.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace zw::gui {

CalculationPage::CalculationPage(Session& session, QWidget* parent)
    : QWidget(parent), pages_(new QTabWidget(this)),
      statistics_(new StatisticsOptionsPage(session)),
      slipOptimisation_(new SlipOptimisationPage(session)),
      mathematics_(new MathematicsPage(session)), general_(new GeneralOptionsPage(session)),
      superzahl_(new SuperzahlPage(session))
{
    setObjectName(QStringLiteral("TabSheet2"));
    pages_->setObjectName(QStringLiteral("PageControl2"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(pages_);

    pages_->addTab(statistics_, QStringLiteral("Statistisch"));
    pages_->addTab(slipOptimisation_, QStringLiteral("Schein Optimierung"));
    pages_->addTab(mathematics_, QStringLiteral("Mathematisch"));
    pages_->addTab(general_, QStringLiteral("Allgemein"));
    pages_->addTab(superzahl_, QStringLiteral("Superzahl"));
    pages_->setTabVisible(pages_->indexOf(superzahl_), false); // not part of this edition
}

} // namespace zw::gui
