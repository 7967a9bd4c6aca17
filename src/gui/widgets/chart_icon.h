#pragma once
// The icon of the frequency chart buttons: three bars, the middle one red.
#include <QIcon>

namespace zw::gui {

QIcon chartBarsIcon();

} // namespace zw::gui
