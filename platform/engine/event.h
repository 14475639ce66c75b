#pragma once
// Event<Args...>: subscribers run in subscription order; Subscribe returns a token that Unsubscribe
// takes back. Subscribing or unsubscribing while the event is being raised is safe: a subscriber
// removed during a raise is not called afterwards, one added during a raise waits for the next.
//
// Hook<Args...> is the same list used for editor hooks (the on.../action... fields) that the
// composition in game/ binds.
//
// An event is never copied (a copy would share the subscriber list); moving leaves the source empty.
// Subscription is the scoped form: it unsubscribes when it goes, even after the event has gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/main_thread.h"

namespace ly {

using EventToken = std::uint64_t;

// Holds one subscription and drops it on destruction, on Reset or when another is moved in.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _cancel = std::exchange(other._cancel, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto cancel = std::exchange(_cancel, nullptr)) cancel();
    }
    bool Active() const { return static_cast<bool>(_cancel); }

private:
    std::function<void()> _cancel;
};

template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&& other) noexcept
        : _subscribers(std::exchange(other._subscribers, std::make_shared<std::vector<Subscriber>>())),
          _lastToken(other._lastToken) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Clear();
            _subscribers = std::exchange(other._subscribers, std::make_shared<std::vector<Subscriber>>());
            _lastToken = other._lastToken;
        }
        return *this;
    }
    ~Event() = default;

    EventToken Subscribe(Callback callback) {
        EventToken token = ++_lastToken;
        _subscribers->push_back({token, std::make_shared<Entry>(Entry{std::move(callback), true})});
        return token;
    }

    // Removes the subscription `token` (no effect for an unknown or zero token) and zeroes it.
    void Unsubscribe(EventToken& token) {
        if (token == 0) return;
        Remove(*_subscribers, token);
        token = 0;
    }

    // Subscribes for the life of the returned Subscription.
    Subscription Listen(Callback callback) {
        EventToken token = Subscribe(std::move(callback));
        std::weak_ptr<std::vector<Subscriber>> list = _subscribers;
        return Subscription([list, token] {
            if (auto subs = list.lock()) Remove(*subs, token);
        });
    }

    // The convention of the game's components: drop an earlier subscription before adding one.
    void Resubscribe(EventToken& token, Callback callback) {
        Unsubscribe(token);
        token = Subscribe(std::move(callback));
    }

    void Raise(Args... args) const {
        MainThread::AssertCurrent("Event::Raise");
        // Snapshot so that changes made by subscribers don't disturb this raise; the snapshot also
        // keeps a callback alive while it runs, even if it unsubscribes itself.
        auto snapshot = *_subscribers;
        for (auto& s : snapshot)
            if (s.entry->active) s.entry->callback(args...);
    }
    void Invoke(Args... args) const { Raise(std::forward<Args>(args)...); }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    bool HasSubscribers() const { return !_subscribers->empty(); }
    bool IsBound() const { return HasSubscribers(); }
    std::size_t Count() const { return _subscribers->size(); }
    void Clear() {
        for (auto& s : *_subscribers) s.entry->active = false;
        _subscribers->clear();
    }

    // Editor-hook spelling: bind a callback for the life of the hook.
    void Bind(Callback callback) { Subscribe(std::move(callback)); }

private:
    struct Entry {
        Callback callback;
        bool active;
    };
    struct Subscriber {
        EventToken token;
        std::shared_ptr<Entry> entry;
    };
    static void Remove(std::vector<Subscriber>& subs, EventToken token) {
        for (auto it = subs.begin(); it != subs.end(); ++it) {
            if (it->token == token) {
                it->entry->active = false;  // a raise in progress skips it
                subs.erase(it);
                return;
            }
        }
    }

    std::shared_ptr<std::vector<Subscriber>> _subscribers = std::make_shared<std::vector<Subscriber>>();
    EventToken _lastToken = 0;
};

template <typename... Args>
using Hook = Event<Args...>;

}  // namespace ly
