/*
 * Maps a share result to a constant string; values outside the three enumerators also give
 * "Unknown".
 */
#include "platform/share_sheet.h"

namespace ly {

const char* ShareResultName(ShareResultCode code) {
    switch (code) {
        case ShareResultCode::Shared: return "Shared";
        case ShareResultCode::NotShared: return "NotShared";
        case ShareResultCode::Unknown: break;
    }
    return "Unknown";
}

}  // namespace ly
