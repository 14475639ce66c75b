/*
 * The keyboard is polled once a frame by a routine; a finished text goes to the leaderboard
 * manager, and its reply, good or bad, raises onChangedName. Labels pass the name on through one
 * shared static event while enabled.
 */
#include "online/views/edit_name_view.h"

#include "platform/keyboard.h"

namespace ly {

void EditNameView::TriggerShowEdit() {
    KeyboardOptions options;
    options.placeholder = placeholder;
    options.characterLimit = characterLimit;
    options.multiline = false;
    options.secure = false;
    options.autocorrection = false;
    Keyboard::Open("", options);
    _editing = true;
    StartRoutine(IeWaitForKeyboard());
}

void EditNameView::OnDisable() {
    // _editing keeps this from closing a keyboard the editor did not open.
    if (_editing) Keyboard::Close();
    _editing = false;
}

Routine EditNameView::IeWaitForKeyboard() {
    while (Keyboard::Status() == KeyboardStatus::Visible) co_await NextFrame();
    _editing = false;
    if (Keyboard::Status() == KeyboardStatus::Done) OnGotText(Keyboard::Text());
}

void EditNameView::OnGotText(const std::string& text) {
    // The earlier request is stopped before its handle is overwritten.
    leaderboardManager->Stop(_request);
    _request = leaderboardManager->ChangeName(text, [this, text](bool) {
        _request = {};
        onChangedName.Raise(text);
    });
}

void PlayerNameEditView::OnEnable() {
    _nameSubscription =
        OnChangedName.Listen([this](const std::string& name) { actionSetNameView.Raise(name); });
}

void PlayerNameEditView::OnDisable() { _nameSubscription.Reset(); }

}  // namespace ly
