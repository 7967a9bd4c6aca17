#pragma once
// The page "Berechnung": the generator's parameters on sub-pages.
#include <QWidget>

class QTabWidget;

namespace zw {
class Session;
}

namespace zw::gui {

class StatisticsOptionsPage;
class SlipOptimisationPage;
class MathematicsPage;
class GeneralOptionsPage;
class SuperzahlPage;

class CalculationPage : public QWidget {
    Q_OBJECT
public:
    explicit CalculationPage(Session& session, QWidget* parent = nullptr);

    QTabWidget* pages() const { return pages_; }
    StatisticsOptionsPage* statisticsPage() const { return statistics_; }
    SlipOptimisationPage* slipOptimisationPage() const { return slipOptimisation_; }
    MathematicsPage* mathematicsPage() const { return mathematics_; }
    GeneralOptionsPage* generalPage() const { return general_; }

private:
    QTabWidget* pages_;
    StatisticsOptionsPage* statistics_;
    SlipOptimisationPage* slipOptimisation_;
    MathematicsPage* mathematics_;
    GeneralOptionsPage* general_;
    SuperzahlPage* superzahl_;
};

} // namespace zw::gui
