#ifndef QUELTIFX_IFXWRITEPROGRESS_HXX
#define QUELTIFX_IFXWRITEPROGRESS_HXX

#include <cstdint>

// Told how far a write has come. A write measures its work in units: one per block, one per face
// of a mesh. It announces them all once, when its nodes have been checked and before the meshes
// are encoded, then reports the units done a block, a run of faces or an output chunk at a time;
// the reports of a complete write add up to the announced count. Not reference counted: whoever
// sets it on a write manager keeps it alive over the writes.
class IFXWriteProgress
{
public:
    virtual void WriteStarted(std::uint64_t unitCount) = 0;
    virtual void UnitsDone(std::uint64_t unitCount) = 0;

protected:
    ~IFXWriteProgress() = default;
};

#endif
