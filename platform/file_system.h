#pragma once
// The file system: whole-file reads and atomic replacement. A file is written to a temporary file in
// the same folder, flushed to disk and renamed over the old file, so a crash during a write leaves
// either the old file or the new one, never a mix.

#include <string>

namespace ly {

// The whole file, or throws std::runtime_error (missing, unreadable or above `maxBytes`).
std::string ReadWholeFile(const std::string& path, std::size_t maxBytes);
// Creates an empty file at `path` if there is none.
void TouchFile(const std::string& path);
// Writes `bytes` to a temporary file beside `path`, flushes it and renames it over `path`.
// Throws std::runtime_error; on failure `path` is untouched.
void ReplaceFile(const std::string& path, const std::string& bytes);
// Makes `path` a folder (with its parents) unless it is one. Throws std::runtime_error with a
// message fit for the user when it is something else or cannot be made.
void MakeFolder(const std::string& path);
// Moves a damaged file aside as "<path>.damaged-<UTC timestamp>" and returns the new name.
std::string MoveDamagedFileAside(const std::string& path);

}  // namespace ly
