#pragma once
// Shares a subject line and the store link through the platform's share sheet; a share that is
// reported done is counted and raised, every outcome is logged.

#include <string>

#include "platform/engine/asset.h"
#include "platform/engine/event.h"
#include "platform/share_sheet.h"

namespace ly {

class ShareConfig : public Asset {
public:
    // Editor-set.
    std::string subject;
    std::string iosLink;  // not used on this platform
    std::string storePage;
    IShareSheet* shareSheet = nullptr;
    Hook<> onShared;

    std::string GetLink() const;
    void Share();
};

}  // namespace ly
