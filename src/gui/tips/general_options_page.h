#pragma once
// Sub-page "Allgemein": the attempt budget and the number list.
#include <QWidget>

namespace zw {
class Session;
}

namespace zw::gui {

class GeneralOptionsPage : public QWidget {
    Q_OBJECT
public:
    explicit GeneralOptionsPage(Session& session, QWidget* parent = nullptr);

private:
    Session& session_;
};

} // namespace zw::gui
