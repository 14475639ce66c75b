#pragma once
// Owns every popup of the game scene: the ones placed under it and the ones made from templates on
// first request. All start closed; opening several stacks them, newest on top, and closing one
// neither reopens nor refocuses another.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/popup/popup.h"
#include "foundation/popup/popup_event.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "platform/engine/prefab.h"

namespace ly {

class PopupManager : public Component {
public:
    // Editor-set.
    Popup* defaultPopup = nullptr;
    PopupEvent* popupEvent = nullptr;

    Event<> OnPopupShowChanged;

    // The managed popups that are showing, in the order they were added.
    std::vector<Popup*> GetShowingPopup() const;
    // Whether the managed popup whose object has this name (a template's name, for copies) shows.
    bool IsShowing(std::string_view popupName) const;

    template <typename T>
    T* GetPopup();
    // The managed popup named like the template, else a new copy of it.
    Popup* GetPopup(const Template* popupTemplate);
    Popup* GeneratePopup(const Template* popupTemplate);

protected:
    void Awake() override { Init(); }
    void OnDestroy() override;

private:
    void Init();
    void LogMissing(const std::string& typeName) const;

    std::vector<Handle<Popup>> _listPopup;
    std::vector<Subscription> _showChangeSubscriptions;  // each popup's open and close
    Subscription _showPopupSubscription;
    bool _init = false;
};

template <typename T>
T* PopupManager::GetPopup() {
    Init();
    for (auto& popup : _listPopup)
        if (auto* match = dynamic_cast<T*>(popup.Get())) return match;
    LogMissing(ShortTypeName(typeid(T)));
    return nullptr;
}

}  // namespace ly
