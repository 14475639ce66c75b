/*
 * Gathers writes from many threads and commits them in batches on one writer thread. Enqueue adds
 * to the two queues under _mutex, and Run swaps both out together, commits, applies the hook and
 * then answers. What arrives during a commit forms the next batch.
 */
#include "server/store/group_commit.h"

#include <iostream>

namespace linkyard::scores {

GroupCommit::GroupCommit(ScoreStore& store, BatchHook afterCommit)
    : _store(store), _afterCommit(std::move(afterCommit)) {
    _thread = std::thread([this] { Run(); });
}

GroupCommit::~GroupCommit() {
    {
        // Set under the lock, so the writer can't miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void GroupCommit::Enqueue(std::vector<WriteOp> writes, Completion done) {
#ifdef LINKYARD_SCORES_ANSWER_BEFORE_DURABLE
    // The crash test's broken build: answering before the commit must show up as lost posts.
    done(true);
    done = [](bool) {};
#endif
    {
        std::lock_guard lock(_mutex);
        for (auto& write : writes) _writes.push_back(std::move(write));
        // One completion per call, even for an empty write list; the writer wakes and stops by
        // this queue alone.
        _completions.push_back(std::move(done));
    }
    _wake.notify_one();
}

void GroupCommit::Drain() {
    std::unique_lock lock(_mutex);
    // _busy covers a batch already swapped out of the queues. A completion must not call Drain(),
    // as _busy stays true until it returns.
    _idle.wait(lock, [&] { return !_busy && _completions.empty(); });
}

uint64_t GroupCommit::CommitCount() const {
    std::lock_guard lock(_mutex);
    return _commits;
}

uint64_t GroupCommit::FailedCount() const {
    std::lock_guard lock(_mutex);
    return _failed;
}

void GroupCommit::Run() {
    std::vector<WriteOp> writes;
    std::vector<Completion> completions;
    for (;;) {
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return _stopping || !_completions.empty(); });
            if (_completions.empty()) return;
            writes.swap(_writes);
            completions.swap(_completions);
            _busy = true;
        }
        bool durable = true;
        try {
            _store.Commit(writes);
        } catch (const std::exception& error) {
            std::cerr << "linkyard-scores: commit failed: " << error.what() << std::endl;
            durable = false;
        }
        if (durable && _afterCommit) {
            try {
                _afterCommit(writes);
            } catch (const std::exception& error) {
                // The batch is stored by now, so its completions still hear true.
                std::cerr << "linkyard-scores: applying a batch failed: " << error.what() << std::endl;
            }
        }
        {
            std::lock_guard lock(_mutex);
            ++(durable ? _commits : _failed);
        }
        // Runs without _mutex, so a completion may call Enqueue.
        for (auto& done : completions) done(durable);
        writes.clear();
        completions.clear();
        {
            std::lock_guard lock(_mutex);
            _busy = false;
        }
        _idle.notify_all();
    }
}

}  // namespace linkyard::scores
