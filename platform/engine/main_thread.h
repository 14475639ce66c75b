#pragma once
// The one door from other threads into the game: work posted here runs on the main thread at the
// start of the next frame. SDK stand-ins and the five-in-a-row worker report through it.

#include <functional>

namespace ly {

class MainThread {
public:
    // Thread-safe.
    static void Post(std::function<void()> work);
    // Runs everything posted so far, in order; called by the engine loop once per frame.
    static void Drain();
    static void Clear();
    static bool IsMainThread();
    // The thread that calls this becomes the main thread (the host does, at start).
    static void AdoptCurrentThread();
    // Debug builds stop the process with `what` in the message when called off the main thread.
    static void AssertCurrent(const char* what);
};

}  // namespace ly
