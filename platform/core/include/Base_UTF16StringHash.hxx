#ifndef QUELTCORE_BASE_UTF16STRINGHASH_HXX
#define QUELTCORE_BASE_UTF16STRINGHASH_HXX

#include <Base_UTF16String.hxx>

#include <cstddef>

namespace quelt {

struct Base_UTF16StringHash
{
    std::size_t operator()(const Base_UTF16String& text) const noexcept;
};

} // namespace quelt

#endif
