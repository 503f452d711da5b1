/*
 * Turns a type_info into "class " followed by its demangled name, so that int gives "class int".
 */
#include <Base_ClassTag.hxx>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <new>

namespace quelt {

std::string Base_ClassTag::Of(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // Status -1 means that memory ran out; other failures fall back to the mangled name.
    if (status == -1) {
        throw std::bad_alloc();
    }
    if (status != 0 || !demangled) {
        return std::string("class ") + type.name();
    }
    return std::string("class ") + demangled.get();
}

} // namespace quelt
