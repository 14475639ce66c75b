#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/store/score_store.h"

namespace linkyard::scores {

// Collects writes from every request and commits whatever has gathered in one transaction, so
// one disk flush makes many posts durable. Each completion runs on the writer thread after the
// transaction that holds its writes has committed (true) or failed (false).
class GroupCommit {
public:
    using Completion = std::function<void(bool durable)>;
    // Runs on the writer thread with each batch once it is durable, before its completions: what
    // shows in memory is always stored, and a failed commit changes nothing there.
    using BatchHook = std::function<void(const std::vector<WriteOp>& batch)>;

    explicit GroupCommit(ScoreStore& store, BatchHook afterCommit = {});
    ~GroupCommit();  // commits what is queued, then stops
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;

    void Enqueue(std::vector<WriteOp> writes, Completion done);
    // Returns once everything enqueued so far has been committed and its completions have run.
    void Drain();

    uint64_t CommitCount() const;
    uint64_t FailedCount() const;

private:
    void Run();

    ScoreStore& _store;
    const BatchHook _afterCommit;
    mutable std::mutex _mutex;
    std::condition_variable _wake, _idle;
    bool _busy = false;
    std::vector<WriteOp> _writes;
    std::vector<Completion> _completions;
    bool _stopping = false;
    uint64_t _commits = 0;
    uint64_t _failed = 0;
    std::thread _thread;
};

}  // namespace linkyard::scores
