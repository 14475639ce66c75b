#pragma once

#include <boost/beast/http.hpp>

#include "server/api/http_message.h"

namespace linkyard::scores {

using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;

// What the API reads of a parsed request; the body moves out of it.
inline ApiRequest ToApiRequest(HttpRequest&& message, const std::string& peerAddress) {
    ApiRequest request;
    request.method = std::string(message.method_string());
    request.target = std::string(message.target());
    request.authorization = std::string(message[boost::beast::http::field::authorization]);
    request.sign = std::string(message["X-Sign"]);
    request.body = std::move(message.body());
    request.peerAddress = peerAddress;
    return request;
}

}  // namespace linkyard::scores
