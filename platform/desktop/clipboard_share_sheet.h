#pragma once
// The desktop's share sheet: the subject and the text go on the clipboard, one line each.

#include "platform/share_sheet.h"

namespace ly {

class ClipboardShareSheet : public IShareSheet {
public:
    static constexpr const char* kTarget = "clipboard";

    void Share(const std::string& subject, const std::string& text, Result result) override;
};

}  // namespace ly
