/*
 * Joins subject and text, puts them on the SDL clipboard and reports the outcome through the
 * callback before returning.
 */
#include "platform/desktop/clipboard_share_sheet.h"

#include <SDL.h>

#include "platform/engine/log.h"

namespace ly {

void ClipboardShareSheet::Share(const std::string& subject, const std::string& text, Result result) {
    // An empty subject adds no blank first line.
    const std::string both = subject.empty() ? text : subject + "\n" + text;
    const bool copied = SDL_SetClipboardText(both.c_str()) == 0;
    if (!copied) Log::Warning(std::string("Could not copy to the clipboard: ") + SDL_GetError());
    if (result) result(copied ? ShareResultCode::Shared : ShareResultCode::NotShared, copied ? kTarget : "");
}

}  // namespace ly
