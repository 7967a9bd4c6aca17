#pragma once
// The main menu of the main window, items named as the language files know them.
#include <array>

class QAction;
class QMenuBar;

namespace zw::gui {

struct MainMenu {
    QAction* update = nullptr;          // "&Aktualisieren"
    QAction* compute = nullptr;         // "&Berechnen"
    QAction* submit = nullptr;          // "Ab&geben"
    std::array<QAction*, 9> language{}; // by language index, not by menu position
    QAction* documentation = nullptr;   // "Dokumentation anzeigen"
    QAction* close = nullptr;           // "S&chließen"
};

MainMenu buildMainMenu(QMenuBar* bar);

// Puts the check mark on the item of this language index alone; an index
// outside the table leaves every item unchecked.
void checkLanguage(const MainMenu& menu, int index);

} // namespace zw::gui
