#include "app/session.h"

namespace zw {

void installCoreOperations(Session& session)
{
    (void)session;
}

} // namespace zw
