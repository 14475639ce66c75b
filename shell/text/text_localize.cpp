/*
 * Pushes the text for the device language into a label or a hook; without data neither is touched.
 */
#include "shell/text/text_localize.h"

#include "platform/engine/label.h"
#include "platform/engine/log.h"

namespace ly {

void TextLocalize::ApplyText() {
    if (textView && data) textView->SetText(data->GetText());
}

// An object with no label of its own passes, so textView may sit on another object.
void TextLocalize::TestWrong() const {
    auto* label = GetComponent<Label>();
    if (label && label != textView) Log::Error("Wrong! " + Owner().Name(), this);
}

void TextLocalizeDynamic::ApplyText() {
    if (data) action.Raise(data->GetText());
}

}  // namespace ly
