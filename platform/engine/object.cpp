/*
 * Gives each object an id and a shared slot that points back at it, and turns runtime type
 * information into readable names.
 */
#include "platform/engine/object.h"

#include <cxxabi.h>

#include <cstdlib>

#include <typeinfo>

namespace ly {
namespace {
int g_nextInstanceId = 1;
}

Object::Object() : _instanceId(g_nextInstanceId++), _slot(std::make_shared<detail::ObjectSlot>()) {
    _slot->target = this;
}

// Handles keep the slot alive after the object is gone; the cleared target is what makes them read
// as empty.
Object::~Object() { _slot->target = nullptr; }

std::string Object::TypeName() const { return DemangledTypeName(typeid(*this)); }

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    const char* mangled = type.name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates its result with malloc, so it is freed here; free accepts the null
    // of a failed call.
    std::free(demangled);
    return result;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = DemangledTypeName(type);
    // Namespaces end at the last "::" before any template arguments.
    std::size_t scope = full.rfind("::", full.find('<'));
    // "ly::Handle<ly::Sprite>" becomes "Handle<ly::Sprite>": the search runs backwards from the
    // '<', so the "::" inside the argument is ignored.
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

}  // namespace ly
