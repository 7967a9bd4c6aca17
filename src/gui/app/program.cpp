#include "app/program.h"

namespace zw::gui {
int runProgram(QApplication& app)
{
    QApplication::setApplicationDisplayName(QStringLiteral("Ziehwerk Canada"));
    return app.exec();
}
} // namespace zw::gui
