#ifndef QUELTCORE_MODELDATA_REPRESENTATIONSELECTOR_HXX
#define QUELTCORE_MODELDATA_REPRESENTATIONSELECTOR_HXX

#include <Base_Allocator.hxx>
#include <ModelData_PolyRepresentation.hxx>

namespace quelt {

// Chooses which of a part's representations an operation uses. The default choice is the first one;
// derive to choose otherwise.
class ModelData_RepresentationSelector
{
public:
    virtual ~ModelData_RepresentationSelector() = default;

    // A null representation when there is nothing to choose.
    virtual ModelData_PolyRepresentation Select(
        const Base_Vector<ModelData_PolyRepresentation>& representations) const;
};

} // namespace quelt

#endif
