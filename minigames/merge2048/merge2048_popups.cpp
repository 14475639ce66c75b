/*
 * Ties the start menu to the saved board: opening shows or hides Continue, and Continue restores
 * that board.
 */
#include "minigames/merge2048/merge2048_popups.h"
#include "platform/engine.h"

#include "minigames/merge2048/merge2048_mini_game.h"

namespace ly::Merge2048::Popups {

void PopupMenu::OnOpen() { buttonContinue->SetActive(dataStore->CheckHaveSavedData()); }

void PopupMenu::ButtonContinue() {
    Close();
    miniGame->RestoreData();
}

}  // namespace ly::Merge2048::Popups
