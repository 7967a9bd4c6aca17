#pragma once
// Sub-page "Schein Optimierung": how the tips of one slip relate to each other and to past draws.
#include <QWidget>

namespace zw {
class Session;
}

namespace zw::gui {

class SlipOptimisationPage : public QWidget {
    Q_OBJECT
public:
    explicit SlipOptimisationPage(Session& session, QWidget* parent = nullptr);

private:
    Session& session_;
};

} // namespace zw::gui
