#include "shell/startup/popup_confirm_quit.h"

namespace ly {

void PopupConfirmQuit::ClickQuit() {
    if (IDataStorage* store = dataStorage.Value()) store->SaveData(true);
    Application::Quit();
}

}  // namespace ly
