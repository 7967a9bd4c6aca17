#pragma once
// Sub-page "Mathematisch": sum range, primes, even and odd numbers, pairs.
#include <QWidget>

namespace zw {
class Session;
}

namespace zw::gui {

class MathematicsPage : public QWidget {
    Q_OBJECT
public:
    explicit MathematicsPage(Session& session, QWidget* parent = nullptr);

private:
    Session& session_;
};

} // namespace zw::gui
