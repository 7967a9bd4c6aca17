#pragma once
// The number and date formats of the whole run, whatever the user's locale:
// German conventions, so spinners show a decimal comma and dates day first.

class QFont;

namespace zw::gui {

void installFixedFormats();

// Arial 13 px, the font of every window.
QFont programFont();

} // namespace zw::gui
