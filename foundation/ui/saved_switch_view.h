#pragma once
// A settings switch over a saved bool: its button flips the value, and its label and picture show
// the value in force, also when something else changes it.

#include <string>

#include "foundation/saved/saved_data_objects.h"
#include "platform/engine.h"

namespace ly::Ui {

class SavedSwitchView : public Component {
public:
    // Editor-set.
    SavedDataBoolObject* target = nullptr;
    Label* stateText = nullptr;
    Image* stateImage = nullptr;
    std::string onText = "On";
    std::string offText = "Off";
    Sprite* onSprite = nullptr;
    Sprite* offSprite = nullptr;

    // Bound to the switch's button.
    void Flip();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    EventToken _changedToken = 0;
};

}  // namespace ly::Ui
