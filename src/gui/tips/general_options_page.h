#pragma once
// Sub-page "Allgemein": the attempt budget and the number list.
#include <QWidget>

namespace zw {
class Session;
}

namespace zw::gui {

class UpDownEdit;

class GeneralOptionsPage : public QWidget {
    Q_OBJECT
public:
    explicit GeneralOptionsPage(Session& session, QWidget* parent = nullptr);

private:
    void UpDown7Changing();

    Session& session_;
    UpDownEdit* upDown7_ = nullptr;
};

} // namespace zw::gui
