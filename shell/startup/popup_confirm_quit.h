#pragma once
// "Do you really want to leave?" Quitting writes the store to its file first, so nothing earned
// since the last background save is lost.

#include "foundation/popup/popup.h"
#include "foundation/save/i_data_storage.h"
#include "platform/engine/interface_object.h"

namespace ly {

class PopupConfirmQuit : public Popup {
public:
    // Editor-set.
    InterfaceObject<IDataStorage> dataStorage;

    void ClickQuit();
};

}  // namespace ly
