// Feeds raw bytes through the HTTP parser and the API, the way a connection would. The words TOKEN
// and SIGN in the input become a live access token and the right signature, so the fuzzer reaches
// the paths behind the checks as well as the checks.
#include <boost/beast/core.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "server/api/score_api.h"
#include "server/http/api_request_from_http.h"
#include "server/security/crypto.h"
#include "server/store/sqlite_store.h"

namespace {

using namespace linkyard::scores;

struct Fixture {
    SqliteStore store{":memory:"};
    ScoreService service{store, {"linkyard"}, [] { return int64_t{1'767'268'800}; }};
    CountryLookup countries{"/usr/share/GeoIP"};
    ScoreApi api{service, countries, [] {
                     ApiLimits limits;
                     limits.addressPerSecond = limits.playerPerSecond = 0;
                     return limits;
                 }()};
    std::string token;

    Fixture() {
        service.LogIn("linkyard", "fuzz-device", [this](std::optional<ScoreService::Login> login) {
            if (login) token = login->token;
        });
        service.DrainWrites();
    }
};

void ReplaceAll(std::string& text, const std::string& word, const std::string& with) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + with.size()))
        text.replace(at, word.size(), with);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    ReplaceAll(bytes, "TOKEN", fixture.token);

    boost::beast::http::request_parser<boost::beast::http::string_body> parser;
    parser.eager(true);
    parser.body_limit(fixture.api.Limits().maxBodyBytes);
    boost::beast::error_code error;
    parser.put(boost::asio::buffer(bytes), error);
    if (error || !parser.is_done()) return 0;
    ApiRequest request = ToApiRequest(parser.release(), "203.0.113.7");
    if (request.sign == "SIGN") {
        std::string token =
            request.authorization.starts_with("Bearer ") ? request.authorization.substr(7) : "";
        request.sign = Md5Hex(request.body + Md5Hex(token));
    }
    bool answered = false;
    fixture.api.Handle(request, [&](ApiResponse response) {
        answered = true;
        if (response.status < 200 || response.status >= 600 || response.body.empty()) __builtin_trap();
    });
    fixture.service.DrainWrites();
    if (!answered) __builtin_trap();
    return 0;
}
