#pragma once
// The share sheet: share a subject and a text, then report how it went and where it went. The
// desktop copies both to the clipboard and reports them shared; tests use FakeShareSheet.

#include <functional>
#include <string>

namespace ly {

enum class ShareResultCode { Unknown = 0, Shared = 1, NotShared = 2 };

// "Unknown", "Shared", "NotShared": as the result is named in the log.
const char* ShareResultName(ShareResultCode code);

class IShareSheet {
public:
    using Result = std::function<void(ShareResultCode result, const std::string& chosenTarget)>;

    virtual ~IShareSheet() = default;
    // The result may come later; it always comes, once.
    virtual void Share(const std::string& subject, const std::string& text, Result result) = 0;
};

}  // namespace ly
