#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace linkyard::scores {

// Token buckets by key (a caller's address, a player): each key may send `burst` requests at once
// and `perSecond` more every second after. A rate of 0 lets everything through.
class RateLimiter {
public:
    RateLimiter(double perSecond, double burst);

    // True if the request may go ahead; nowSeconds is a steady clock reading.
    bool Allow(const std::string& key, double nowSeconds);

private:
    struct Bucket {
        double tokens;
        double updated;
    };
    struct Shard {
        std::mutex mutex;
        std::unordered_map<std::string, Bucket> buckets;
        double lastSweep = 0;
    };
    static constexpr size_t kShards = 16;
    static constexpr size_t kSweepSize = 4096;  // a shard holding more is swept of full buckets

    const double _perSecond;
    const double _burst;
    std::array<Shard, kShards> _shards;
};

}  // namespace linkyard::scores
