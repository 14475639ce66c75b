#pragma once
// Base of everything the engine names and may destroy: scene objects, components and assets.
// A Handle<T> reads as empty once its target is gone, which is how the game's "if the board is
// gone" checks are written; raw pointers are kept only where the owner clearly outlives the holder.

#include <memory>
#include <string>
#include <typeinfo>

namespace ly {

class Object;

namespace detail {
struct ObjectSlot {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Unique per object for the life of the process.
    int GetInstanceID() const { return _instanceId; }
    // The name the log shows for this object as a context.
    virtual std::string ContextName() const { return _name; }
    // Full type name as the log shows it.
    virtual std::string TypeName() const;

    const std::shared_ptr<detail::ObjectSlot>& Slot() const { return _slot; }

protected:
    // Called by owners that tear an object down before its memory goes, so handles read empty early.
    void Orphan() { _slot->target = nullptr; }

private:
    std::string _name;
    int _instanceId;
    std::shared_ptr<detail::ObjectSlot> _slot;
};

// Type names as the log shows them: the demangled full name ("ly::PopupShop") and the name without
// its namespaces ("PopupShop").
std::string DemangledTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _slot(target ? static_cast<const Object*>(target)->Slot() : nullptr), _raw(target) {}

    // The target, or nullptr once it was destroyed (or was never set).
    T* Get() const { return (_slot && _slot->target) ? _raw : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        _slot.reset();
        _raw = nullptr;
    }

private:
    std::shared_ptr<detail::ObjectSlot> _slot;
    T* _raw = nullptr;
};

}  // namespace ly
