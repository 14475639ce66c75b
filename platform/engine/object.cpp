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

Object::~Object() { _slot->target = nullptr; }

std::string Object::TypeName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return result;
}

}  // namespace ly
