#ifndef QUELTCORE_MODELALGO_BREPMESHERPARAMETERS_HXX
#define QUELTCORE_MODELALGO_BREPMESHERPARAMETERS_HXX

namespace quelt {

// How finely B-rep geometry is turned into triangles.
class ModelAlgo_BRepMesherParameters
{
public:
    // Coarser to finer.
    enum Granularity {
        Coarse = 0,
        Medium = 1,
        Fine = 2
    };

    explicit ModelAlgo_BRepMesherParameters(int granularity = Medium, bool saveBRepToPolyAssociations = false) noexcept
        : myGranularity(granularity), mySaveBRepToPolyAssociations(saveBRepToPolyAssociations)
    {
    }

    int GetGranularity() const noexcept { return myGranularity; }
    // Whether every triangle set keeps a link to the B-rep face it was made from.
    bool SaveBRepToPolyAssociations() const noexcept { return mySaveBRepToPolyAssociations; }

private:
    int myGranularity;
    bool mySaveBRepToPolyAssociations;
};

} // namespace quelt

#endif
