#pragma once
#include <QApplication>

namespace zw::gui {
// Program entry: title, main window, every dialog in creation order, event loop.
int runProgram(QApplication& app);
}
