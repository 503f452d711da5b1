#ifndef QUELTCORE_BASE_NOASSIGNMENT_HXX
#define QUELTCORE_BASE_NOASSIGNMENT_HXX

namespace quelt {

class Base_NoAssignment
{
public:
    Base_NoAssignment() = default;
    Base_NoAssignment(const Base_NoAssignment&) = default;
    Base_NoAssignment& operator=(const Base_NoAssignment&) = delete;
};

} // namespace quelt

#endif
