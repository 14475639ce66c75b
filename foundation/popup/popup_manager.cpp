/*
 * Collects the popups placed under the manager, makes others from templates on request, and
 * answers queries from the one list that holds both. Start-up fills that list, closes everything,
 * opens the default and only then connects to the shared event asset. Lookups that return a popup
 * run start-up first, so a request may come before Awake. The list holds handles, and entries
 * whose popup is gone are skipped.
 */
#include "foundation/popup/popup_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"

namespace ly {

void PopupManager::Init() {
    if (_init) return;
    // Set before the work starts, because a popup's Init or OnClose may request another popup and
    // so enter here again.
    _init = true;
    // Take the children as they are now: a popup's Init may already generate others.
    std::vector<Handle<Popup>> placed;
    GameObject& node = Owner();
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (auto* popup = node.GetChild(i)->GetComponent<Popup>()) placed.emplace_back(popup);
    for (auto& popup : placed) {
        if (!popup) continue;
        _listPopup.push_back(popup);
        popup->Init();
        for (Event<>* change : {&popup->EventOnOpen, &popup->EventOnClose})
            _showChangeSubscriptions.push_back(change->Listen([this] { OnPopupShowChanged.Raise(); }));
    }
    // Walks a copy of the list, since an OnClose that requests a new popup would grow _listPopup
    // during the loop.
    for (auto& popup : std::vector<Handle<Popup>>(_listPopup))
        if (popup) popup->Close();
    if (defaultPopup) defaultPopup->Open();
    if (popupEvent) {
        popupEvent->SetPopupManager(this);
        _showPopupSubscription = popupEvent->OnCallShowPopup.Listen([this](const Template* popupTemplate) {
            if (Popup* popup = GetPopup(popupTemplate)) popup->Open();
        });
    }
}

void PopupManager::OnDestroy() {
    // The callbacks capture this manager, so they must not outlive it.
    _showPopupSubscription.Reset();
    _showChangeSubscriptions.clear();
}

std::vector<Popup*> PopupManager::GetShowingPopup() const {
    std::vector<Popup*> showing;
    for (auto& popup : _listPopup)
        if (popup && popup->Showing()) showing.push_back(popup.Get());
    return showing;
}

bool PopupManager::IsShowing(std::string_view popupName) const {
    for (auto& popup : _listPopup)
        if (popup && popup->Owner().Name() == popupName) return popup->Showing();
    return false;
}

Popup* PopupManager::GetPopup(const Template* popupTemplate) {
    Init();
    if (!popupTemplate) return nullptr;
    for (auto& popup : _listPopup)
        if (popup && popup->Owner().Name() == popupTemplate->Name()) return popup.Get();
    return GeneratePopup(popupTemplate);
}

Popup* PopupManager::GeneratePopup(const Template* popupTemplate) {
    if (!popupTemplate) return nullptr;
    Init();  // so that start-up never takes the new copy over a second time
    GameObject* copy = Instantiate(*popupTemplate, &Owner());
    if (!copy) return nullptr;
    // Lookups compare object names; under any other name the next request for this template would
    // make a second copy.
    copy->SetName(popupTemplate->Name());
    copy->GetTransform().SetLocalScale(Vector3::One());
    auto* popup = copy->GetComponent<Popup>();
    if (!popup) {
        Log::Error("The template '" + popupTemplate->Name() + "' has no popup", copy);
        DestroyImmediate(copy);
        return nullptr;
    }
    popup->Init();
    popup->Close();
    _listPopup.emplace_back(popup);
    return popup;
}

void PopupManager::LogMissing(const std::string& typeName) const {
    Log::Error("Cannot Find Popup" + typeName, this);
}

}  // namespace ly
