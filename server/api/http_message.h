#pragma once

#include <functional>
#include <string>

namespace linkyard::scores {

// What the API sees of a request, independent of the HTTP library.
struct ApiRequest {
    std::string method;
    std::string target;  // path and query
    std::string authorization;
    std::string sign;
    std::string body;
    std::string peerAddress;
};

struct ApiResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

using Respond = std::function<void(ApiResponse)>;

}  // namespace linkyard::scores
