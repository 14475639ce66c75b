#include "server/security/rate_limiter.h"

#include <algorithm>
#include <functional>

namespace linkyard::scores {

RateLimiter::RateLimiter(double perSecond, double burst)
    : _perSecond(perSecond), _burst(std::max(burst, 1.0)) {}

bool RateLimiter::Allow(const std::string& key, double now) {
    if (_perSecond <= 0) return true;
    Shard& shard = _shards[std::hash<std::string>{}(key) % kShards];
    std::lock_guard lock(shard.mutex);
    if (shard.buckets.size() > kSweepSize && now - shard.lastSweep > 1.0) {
        // A bucket that has refilled is the same as no bucket; dropping those bounds the memory a
        // stream of new addresses can take.
        std::erase_if(shard.buckets, [&](const auto& entry) {
            return entry.second.tokens + (now - entry.second.updated) * _perSecond >= _burst;
        });
        shard.lastSweep = now;
    }
    auto [it, inserted] = shard.buckets.try_emplace(key, Bucket{_burst, now});
    Bucket& bucket = it->second;
    bucket.tokens = std::min(_burst, bucket.tokens + (now - bucket.updated) * _perSecond);
    bucket.updated = now;
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

}  // namespace linkyard::scores
