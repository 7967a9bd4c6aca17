// Ziehwerk: creates the main window and every dialog, then runs the event loop.
#include "app/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return zw::gui::runProgram(app);
}
