#pragma once
// The page "Lottotipp": the current draw, the twelve tips and the commands on them.
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace zw {
class Session;
}

namespace zw::gui {

class ClickLabel;
class TipGridView;

class TipPage : public QWidget {
    Q_OBJECT
public:
    explicit TipPage(Session& session, QWidget* parent = nullptr);

    TipGridView* grid() const { return grid_; }

private:
    void createDrawPanel();
    void createCommands(int left, int top);
    void createBanners(int top);
    // Asks before emptying every unlocked row.
    void Loeschendertipp();

    Session& session_;
    TipGridView* grid_ = nullptr;
};

} // namespace zw::gui
