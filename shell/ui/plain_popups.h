#pragma once
// Popups with nothing of their own beyond opening and closing; what they show is scene content.

#include "foundation/popup/popup.h"

namespace ly {

class PopupSetting : public Popup {};
class PopupMoreGame : public Popup {};

}  // namespace ly
