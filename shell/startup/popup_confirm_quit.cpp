/*
 * Forces a save before it asks the application to quit; without a store it still quits.
 */
#include "shell/startup/popup_confirm_quit.h"

#include "platform/engine/application.h"

namespace ly {

void PopupConfirmQuit::ClickQuit() {
    if (IDataStorage* store = dataStorage.Value()) store->SaveData(true);
    Application::Quit();
}

}  // namespace ly
