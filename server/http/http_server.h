#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/api/score_api.h"

namespace linkyard::scores {

// Serves the API over HTTP/1.1 with keep-alive; each thread runs its own event loop.
class HttpServer {
public:
    // Binds at once; port 0 picks a free one (see Port()).
    HttpServer(ScoreApi& api, const std::string& address, uint16_t port, int threads);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    uint16_t Port() const { return _port; }

    // Stops accepting, lets requests in progress finish (at most a few seconds), then stops.
    void Stop();

private:
    struct Loops;
    std::unique_ptr<Loops> _loops;
    uint16_t _port = 0;
    std::vector<std::thread> _threads;
    bool _stopped = false;
};

}  // namespace linkyard::scores
