#pragma once
// The score-table popup; its tabs, list, error view and name editor are scene content wired by
// hooks, so opening it (which activates the tabs) is what fetches the table.

#include "foundation/popup/popup.h"

namespace ly {

class PopupLeaderboard : public Popup {};

}  // namespace ly
