#pragma once
// On-screen counters of a saved amount (gold, hearts): the short text of the amount, refreshed on
// every change while active. The editor hook runs before the new text is set, so a bound bump or
// sound sees the old text still showing.

#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "platform/engine/label.h"

namespace ly::Ui {

class GoldView : public Component {
public:
    // Editor-set.
    SavedDataDoubleObject* target = nullptr;
    Handle<Label> textView;
    Hook<> onGoldChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAmount();

    Subscription _changedSubscription;
};

// The same counter where the scene uses a rich-text element; the engine's label serves both.
class GoldRichTextView : public GoldView {};

}  // namespace ly::Ui
