#pragma once
// The share sheet: share a subject and a text, then report whether it was shared. The desktop
// copies the text to the clipboard and reports it shared.

#include <functional>
#include <memory>
#include <string>

namespace ly {

class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void Share(const std::string& subject, const std::string& text, std::function<void(bool shared)> result) = 0;
};

class ShareSheet {
public:
    static IShareSheet* Shared() { return _shared.get(); }
    static void SetShared(std::unique_ptr<IShareSheet> impl) { _shared = std::move(impl); }

private:
    static inline std::unique_ptr<IShareSheet> _shared;
};

}  // namespace ly
