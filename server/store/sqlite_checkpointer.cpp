#include "server/store/sqlite_checkpointer.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace linkyard::scores {

SqliteCheckpointer::SqliteCheckpointer(const std::string& path, sqlite3* writer, Frames frames)
    : _frames(frames), _writer(writer) {
    if (sqlite3_open_v2(path.c_str(), &_own, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        std::string message = _own ? sqlite3_errmsg(_own) : "out of memory";
        sqlite3_close(_own);
        throw std::runtime_error("cannot open " + path + " for checkpoints: " + message);
    }
    sqlite3_busy_timeout(_own, 5000);
    sqlite3_exec(_own, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    PadLog(path, PageSize(writer));
    sqlite3_wal_autocheckpoint(_writer, 0);
    sqlite3_wal_hook(_writer, &SqliteCheckpointer::OnWalCommit, this);
    _thread = std::thread([this] { Run(); });
}

SqliteCheckpointer::~SqliteCheckpointer() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
    sqlite3_wal_hook(_writer, nullptr, nullptr);
    sqlite3_close(_own);
}

int SqliteCheckpointer::PageSize(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int size = 4096;
    if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        size = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return size;
}

// A flush that also has to record a longer file costs several times one that only writes data.
// The log starts over from its beginning after each copy, so once it is as long as it ever gets,
// every commit only writes data; padding it at open spares the first round too. Past the last
// valid frame SQLite ignores what the file holds. A small table gets a log no larger than itself.
void SqliteCheckpointer::PadLog(const std::string& path, int pageSize) const {
    struct stat database{};
    if (stat(path.c_str(), &database) != 0) return;
    const off_t frameBytes = pageSize + kFrameHeaderBytes;
    const off_t wanted = std::min<off_t>(kLogHeaderBytes + frameBytes * _frames.start * 2, database.st_size);
    const int fd = open((path + "-wal").c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return;  // no log yet: it grows the slow way
    struct stat log{};
    if (fstat(fd, &log) == 0 && log.st_size < wanted) {
        const std::vector<char> zeros(1 << 20, 0);
        for (off_t at = log.st_size; at < wanted;) {
            const auto size =
                static_cast<size_t>(std::min<off_t>(wanted - at, static_cast<off_t>(zeros.size())));
            const ssize_t written = pwrite(fd, zeros.data(), size, at);
            if (written <= 0) break;
            at += written;
        }
        fdatasync(fd);
    }
    close(fd);
}

int SqliteCheckpointer::OnWalCommit(void* self, sqlite3*, const char*, int frames) {
    static_cast<SqliteCheckpointer*>(self)->_walFrames = frames;
    return SQLITE_OK;
}

void SqliteCheckpointer::AfterCommit() {
    if (_walFrames < _frames.start) return;
    const int backfilled = _backfilled;
    if (_walFrames >= _frames.max || (backfilled >= 0 && _walFrames - backfilled <= _frames.catchUp)) {
        CheckpointOnWriter();
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _requested = true;
    }
    _wake.notify_one();
}

void SqliteCheckpointer::CheckpointOnWriter() {
    int log = 0, copied = 0;

    // Busy only while the background copy runs; the next commit tries again.
    if (sqlite3_wal_checkpoint_v2(_writer, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &copied) != SQLITE_OK)
        return;
    ++_writerRuns;
    _backfilled = -1;
}

void SqliteCheckpointer::Run() {
    for (;;) {
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return _stopping || _requested; });
            if (_stopping) return;
            _requested = false;
        }
        int log = 0, copied = 0;
        const int rc = sqlite3_wal_checkpoint_v2(_own, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &copied);
        if (rc == SQLITE_OK) {
            // SQLite flushes the database only after a copy that reached the log's end, and the
            // writer's copy is the one that does: it would wait for every page copied here.
            sqlite3_file* database = nullptr;
            if (sqlite3_file_control(_own, "main", SQLITE_FCNTL_FILE_POINTER, &database) == SQLITE_OK &&
                database && database->pMethods)
                database->pMethods->xSync(database, SQLITE_SYNC_NORMAL);
            ++_backgroundRuns;
            _backfilled = copied;
        } else if (rc != SQLITE_BUSY) {
            std::cerr << "linkyard-scores: checkpoint failed: " << sqlite3_errmsg(_own) << std::endl;
        }
    }
}

}  // namespace linkyard::scores
