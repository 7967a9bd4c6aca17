#pragma once
// Scales a control tree by a ratio: positions, sizes and fonts of everything
// below the root, and the root's font. Controls placed by a layout keep their
// layout. Repeated scaling does not drift: each control remembers its exact
// unrounded geometry and font size as long as nobody else moves it.

class QWidget;

namespace zw::gui {

void scaleWidgetTree(QWidget* root, double factor);

} // namespace zw::gui
