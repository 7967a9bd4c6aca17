#pragma once
// The page "Datenbank": the draw line, the end date of the draw window and the
// commands on the draw file.
#include <QWidget>

namespace zw {
class Session;
}

namespace zw::gui {

class DatabasePage : public QWidget {
    Q_OBJECT
public:
    explicit DatabasePage(Session& session, QWidget* parent = nullptr);
};

} // namespace zw::gui
