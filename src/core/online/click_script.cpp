#include "online/click_script.h"
#include "app/error.h"

namespace zw {

void AutoWebScript(Session&, const QString&)
{
    throw Error(QStringLiteral("Die Übergabe an das Automatisierungswerkzeug ist noch nicht eingebaut."));
}

} // namespace zw
