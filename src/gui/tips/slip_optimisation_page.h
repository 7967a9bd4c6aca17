#pragma once
// Sub-page "Schein Optimierung": how the tips of one slip relate to each other and to past draws.
#include <QWidget>

namespace zw {
class Session;
}

namespace zw::gui {

class UpDownEdit;

class SlipOptimisationPage : public QWidget {
    Q_OBJECT
public:
    explicit SlipOptimisationPage(Session& session, QWidget* parent = nullptr);

private:
    void createTipsGroup();
    void createDrawsGroup();
    void UpDown3MouseDown();
    void UpDown9MouseUp();

    Session& session_;
    UpDownEdit* upDown3_ = nullptr;
    UpDownEdit* upDown9_ = nullptr;
};

} // namespace zw::gui
