#include "tips/general_options_page.h"
#include "app/session.h"

namespace zw::gui {

GeneralOptionsPage::GeneralOptionsPage(Session& session, QWidget* parent)
    : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("TabSheet11"));
}

} // namespace zw::gui
