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
    // Runs with each batch on a thread of its own while the writer commits the batch, so the
    // work in memory overlaps the wait for the disk; completions wait for both.
    using BatchHook = std::function<void(const std::vector<WriteOp>& batch)>;

    explicit GroupCommit(ScoreStore& store, BatchHook beforeCommit = {});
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
    void RunHook();

    ScoreStore& _store;
    const BatchHook _beforeCommit;
    mutable std::mutex _mutex;
    std::condition_variable _wake, _idle;
    bool _busy = false;
    std::vector<WriteOp> _writes;
    std::vector<Completion> _completions;
    bool _stopping = false;
    uint64_t _commits = 0;
    uint64_t _failed = 0;
    // The batch handed to the hook's thread; null once it is done.
    std::mutex _hookMutex;
    std::condition_variable _hookWake, _hookDone;
    const std::vector<WriteOp>* _hookBatch = nullptr;
    bool _hookStopping = false;
    std::thread _hookThread, _thread;
};

}  // namespace linkyard::scores
