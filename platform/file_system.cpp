/*
 * Reads, creates and replaces files through a mix of streams and POSIX calls, and turns failures
 * into std::runtime_error. Replacement writes a sibling temporary file, flushes it, renames it
 * over the target and then flushes the folder; that order is what keeps a half-written file from
 * ever appearing under the real name.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/engine/date_time.h"

namespace ly {
namespace {

// Reads errno for the message, so a caller that cleans up after a failed call has to restore the
// old value first.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

}  // namespace

std::string ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot open", path);
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure, so the sign is checked before the conversion to an unsigned size.
    // The limit is then applied before any memory is reserved.
    auto size = std::streamoff(in.tellg());
    if (size < 0) Fail("cannot read", path);
    if (std::size_t(size) > maxBytes) throw std::runtime_error("file too large: " + path);
    std::string bytes(std::size_t(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) Fail("cannot read", path);
    return bytes;
}

void TouchFile(const std::string& path) {
    // Without O_TRUNC, an existing file keeps its contents.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot open", path);
    ::close(fd);
}

void ReplaceFile(const std::string& path, const std::string& bytes) {
    std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot create", temporary);
    std::size_t written = 0;
    // write may accept fewer bytes than asked, so the loop resumes at the offset reached. An
    // interrupted call is simply repeated.
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int error = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            errno = error;
            Fail("cannot write", temporary);
        }
        written += std::size_t(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        Fail("cannot flush", temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        Fail("cannot replace", path);
    }
    // Make the rename itself durable.
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent path, which means the current folder. Failure to open
    // it is ignored because the new file is already in place.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void MakeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw std::runtime_error("cannot create the folder " + path + ": " + error.message());
    if (!std::filesystem::is_directory(path, error)) throw std::runtime_error(path + " is not a folder");
}

std::string MoveDamagedFileAside(const std::string& path) {
    DateTime now = DateTime::UtcNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    std::string aside = path + ".damaged-" + stamp;
    // Two moves within the same second would share a stamp, so later ones get "-2", "-3" and so
    // on.
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = path + ".damaged-" + stamp + "-" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) != 0) Fail("cannot move aside", path);
    return aside;
}

}  // namespace ly
