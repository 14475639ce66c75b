#pragma once
// The gift popups by name, for features that must wait while a gift is being announced (the level
// generator, the five-in-a-row game) but sit below the rewards that implement the popups. The
// composition names the gift popups' objects (or their templates) with these names.
//
//     co_await Until([this] { return !IsGiftPopupShowing(*popupEvent); });

#include "foundation/popup/popup_event.h"

namespace ly {

inline constexpr std::string_view kPopupGiftName = "PopupGift";
inline constexpr std::string_view kPopupGiftDoubleName = "PopupGiftDouble";

inline bool IsGiftPopupShowing(const PopupEvent& popupEvent) {
    return popupEvent.IsPopupShowing(kPopupGiftName) || popupEvent.IsPopupShowing(kPopupGiftDoubleName);
}

}  // namespace ly
