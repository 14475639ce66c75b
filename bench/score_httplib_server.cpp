// The score server's API over cpp-httplib instead of Beast, for the library comparison in
// server/bench/compare_http_libraries.sh: same store, same service, same answers.
// Usage: score_httplib_server DATABASE THREADS
#include <httplib.h>

#include <ctime>
#include <future>
#include <iostream>
#include <string>

#include "server/api/score_api.h"
#include "server/geo/country_lookup.h"
#include "server/scores/score_service.h"
#include "server/store/open_store.h"

using namespace linkyard::scores;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: score_httplib_server DATABASE THREADS\n";
        return 2;
    }
    const int threads = std::stoi(argv[2]);
    auto store = OpenStore(argv[1]);
    ScoreService service(*store, {"linkyard"}, [] { return static_cast<int64_t>(std::time(nullptr)); });
    CountryLookup countries("/usr/share/GeoIP");
    ApiLimits limits;
    limits.addressPerSecond = limits.playerPerSecond = 0;
    ScoreApi api(service, countries, limits);

    httplib::Server server;
    // Every keep-alive connection holds a pool thread, so the pool is as large as asked.
    server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    server.set_keep_alive_max_count(1'000'000);
    server.set_tcp_nodelay(true);  // as ours: an answer goes out at once, not after a delayed ack
    server.set_payload_max_length(limits.maxBodyBytes);
    const auto handle = [&](const httplib::Request& request, httplib::Response& response) {
        ApiRequest apiRequest{request.method,
                              request.target,
                              request.get_header_value("Authorization"),
                              request.get_header_value("X-Sign"),
                              request.body,
                              request.remote_addr};
        // A write is answered from the writer thread; this thread waits for it.
        std::promise<ApiResponse> answer;
        auto answered = answer.get_future();
        api.Handle(apiRequest, [&answer](ApiResponse reply) { answer.set_value(std::move(reply)); });
        ApiResponse reply = answered.get();
        response.status = reply.status;
        response.set_content(std::move(reply.body), reply.contentType.c_str());
    };
    // Every path and method goes to the API, which answers unknown ones itself.
    server.Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);
    const int port = server.bind_to_any_port("127.0.0.1");
    std::cout << "linkyard-scores: listening on 127.0.0.1:" << port << " with " << service.PlayerCount()
              << " players" << std::endl;
    server.listen_after_bind();
    return 0;
}
