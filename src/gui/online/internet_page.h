#pragma once
// The page "Internet-Optionen": proxy, results server, handling fees, the
// Saturday-only box and links to the maker's pages.
#include <QWidget>

namespace zw {
class Session;
}

namespace zw::gui {

class InternetPage : public QWidget {
    Q_OBJECT
public:
    explicit InternetPage(Session& session, QWidget* parent = nullptr);

private:
    void addField(const QString& name, const QString& caption, int y, int width);
    void addLink(const QString& name, const QString& caption, int y);

    Session& session_;
};

} // namespace zw::gui
