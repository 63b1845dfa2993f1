/*
 * Loads mapIndex through the menu without the transition; a negative index does nothing.
 */
#include "game/auto_play_map.hpp"

#include "frontend/ui_main.hpp"
#include "frontend/ui_menu.hpp"

void AutoPlayMap::Start() {
    if (mapIndex < 0) return;
    if (UIMenu* menu = UIMenu::instance()) menu->StartMapNow(mapIndex);
    if (UIMain* ui = UIMain::instance()) ui->ShowMainUIInGame();
}
