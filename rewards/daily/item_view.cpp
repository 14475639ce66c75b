/*
 * Fills a pooled day item from the values the popup passes and hands taps back to it through a
 * callback.
 */
#include "rewards/daily/item_view.h"

#include <string>

#include "shell/text/text_format.h"

namespace ly {

void ItemView::Setup(int dayIndex, bool isToday, bool received, IDailyRewardData* data,
                     std::function<void(ItemView*)> onClick) {
    Active();
    _dayIndex = dayIndex;
    _isToday = isToday;
    _received = received;
    _data = data;
    _onClick = std::move(onClick);
    if (dayXView) {
        const std::string formula = dayXViewFormula ? dayXViewFormula->GetText() : "{0}";
        dayXView->SetText(FormatText(formula, {std::to_string(dayIndex + 1)}));
    }
    const int count = data ? data->Count() : 0;
    if (countView) {
        // A single prize shows no number; null data counts as 0 and hides it too.
        countView->SetEnabled(count > 1);
        countView->SetText(std::to_string(count));
    }
    // Null data clears the picture, so a reused item does not keep its former prize.
    if (giftAvatar) giftAvatar->sprite = data ? data->Avatar() : nullptr;
    for (GameObject* highlight : bgHighLights) highlight->SetActive(isToday);
    if (checkMarkImage) checkMarkImage->SetActive(received);
}

void ItemView::Click() {
    if (_onClick) _onClick(this);
}

}  // namespace ly
