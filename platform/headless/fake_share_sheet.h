#pragma once
// A share sheet for tests: records every request and answers with the scripted result.

#include <string>
#include <vector>

#include "platform/share_sheet.h"

namespace ly {

class FakeShareSheet : public IShareSheet {
public:
    struct Request {
        std::string subject;
        std::string text;
    };

    ShareResultCode answer = ShareResultCode::Shared;
    std::string chosenTarget = "fake-target";

    const std::vector<Request>& Requests() const { return _requests; }

    void Share(const std::string& subject, const std::string& text, Result result) override {
        _requests.push_back({subject, text});
        if (result) result(answer, answer == ShareResultCode::Shared ? chosenTarget : "");
    }

private:
    std::vector<Request> _requests;
};

}  // namespace ly
