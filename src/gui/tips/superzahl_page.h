#pragma once
// Sub-page "Superzahl" of the calculation; this edition never shows it, but its
// two option groups are stored and the slip dialog reads them.
#include <QWidget>

namespace zw {
class Session;
}

namespace zw::gui {

class SuperzahlPage : public QWidget {
    Q_OBJECT
public:
    explicit SuperzahlPage(Session& session, QWidget* parent = nullptr);
};

} // namespace zw::gui
