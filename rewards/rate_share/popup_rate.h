#pragma once
// "Enjoying the game?": opens at most once a run and never again once the player chose to rate
// (saved as "Rated").

#include "foundation/popup/popup.h"
#include "foundation/save/i_data_storage.h"
#include "platform/engine/interface_object.h"

namespace ly {

class PopupRate : public Popup {
public:
    static constexpr const char* kRatedKey = "Rated";

    // Editor-set.
    InterfaceObject<IDataStorage> dataStore;

    bool Rated();
    // Does nothing once rated or once opened in this run.
    void Open() override;
    // The rate button: rated for good, then closed (the button opens the store link too).
    void ClickRate();

private:
    bool _openedInThisSession = false;
};

}  // namespace ly
