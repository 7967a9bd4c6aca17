#pragma once
// The pages "Super6" and "Spiel 77": the game digits of the current draw and a
// digit statistic. This edition never shows them; their option group takes its
// items from the language files all the same.
#include <QWidget>

namespace zw {
class DrawDisplay;
class Session;
} // namespace zw

namespace zw::gui {

struct DigitGameNames {
    const char* page;     // "TabSheet5"
    const char* line;     // the draw's digits, "Label77"
    const char* previous; // stepping buttons
    const char* next;
    const char* statistic;                    // the option group
    QString (DrawDisplay::*lineText)() const; // which line of the draw display
};

class DigitGamePage : public QWidget {
    Q_OBJECT
public:
    DigitGamePage(Session& session, const DigitGameNames& names, QWidget* parent = nullptr);
};

} // namespace zw::gui
