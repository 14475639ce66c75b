#pragma once
// Shared asset through which buttons and features open or close a popup by template without a
// reference to the manager. The manager of the game scene registers itself here at start-up.

#include <string_view>

#include "platform/engine/asset.h"
#include "platform/engine/event.h"
#include "platform/engine/prefab.h"

namespace ly {

class PopupManager;

class PopupEvent : public Asset {
public:
    // The manager answers by opening its popup for the template.
    Event<const Template*> OnCallShowPopup;

    PopupManager* GetPopupManager() const { return _popupManager.Get(); }
    void SetPopupManager(PopupManager* manager);

    void ShowPopup(const Template* popupTemplate) { OnCallShowPopup.Raise(popupTemplate); }
    void ClosePopup(const Template* popupTemplate);
    // Whether the registered manager shows the popup of this name; false with no manager.
    bool IsPopupShowing(std::string_view popupName) const;

private:
    // The manager lives with its scene, this asset for the whole process.
    Handle<PopupManager> _popupManager;
};

}  // namespace ly
