#include "print/slip_command.h"
#include "app/session.h"

namespace zw {

void SpeedButton12Click(Session& session)
{
    SlipCommand& slip = session.slip;
    if (!slip.view) return;
    prepareSlipDialog(session, slip.dialog);
    const SlipResult result = slip.view->exec(slip.dialog);
    takeGameChoices(session, slip.dialog);
    switch (result) {
    case SlipResult::Print: {
        const SlipPage page = printSlip(session, slip.dialog);
        if (slip.preview) slip.preview->show(page);
        break;
    }
    case SlipResult::Online:
        slip.dialog.LosNr = slip.dialog.digitsText();
        if (slip.onlineHandOff) slip.onlineHandOff();
        break;
    case SlipResult::Abort:
        break;
    }
}

} // namespace zw
