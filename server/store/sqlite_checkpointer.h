#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace linkyard::scores {

// Copies a WAL file back into its database on a connection and thread of its own, so the writer
// never waits for the copy and its flush. The writer only tidies up the last few frames, which lets
// the next transaction start the log from the beginning again.
class SqliteCheckpointer {
public:
    struct Frames {
        // In the log before a copy starts, and how close the copy must come to the log's end
        // before the writer finishes it itself. The writer's part ends with two flushes, which
        // every post in flight waits for; at 40,000 posts a second a log of 16,000 frames came
        // round two or three times a second, and those waits showed in the p99.
        int start = 64000;
        int catchUp = 400;
        // Past this the writer copies everything itself rather than let the log grow on.
        int max = 256000;
    };

    SqliteCheckpointer(const std::string& path, sqlite3* writer, Frames frames);
    ~SqliteCheckpointer();
    SqliteCheckpointer(const SqliteCheckpointer&) = delete;
    SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

    // Called by the writer after each commit, on the writer's thread.
    void AfterCommit();

    uint64_t BackgroundRuns() const { return _backgroundRuns; }
    uint64_t WriterRuns() const { return _writerRuns; }

private:
    static constexpr int kLogHeaderBytes = 32, kFrameHeaderBytes = 24;
    static int PageSize(sqlite3* db);
    void PadLog(const std::string& path, int pageSize) const;
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int frames);
    void Run();
    void CheckpointOnWriter();

    const Frames _frames;
    sqlite3* _writer;
    sqlite3* _own = nullptr;
    int _walFrames = 0;                // the writer's view, after its last commit
    std::atomic<int> _backfilled{-1};  // frames the last background copy covered; -1 while none
    std::atomic<uint64_t> _backgroundRuns{0}, _writerRuns{0};
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _requested = false, _stopping = false;
    std::thread _thread;
};

}  // namespace linkyard::scores
