#ifndef QUELTCORE_BASE_NOCOPY_HXX
#define QUELTCORE_BASE_NOCOPY_HXX

#include <Base_NoAssignment.hxx>

namespace quelt {

class Base_NoCopy : public Base_NoAssignment
{
public:
    Base_NoCopy() = default;
    Base_NoCopy(const Base_NoCopy&) = delete;
};

} // namespace quelt

#endif
