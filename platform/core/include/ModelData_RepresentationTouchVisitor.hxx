#ifndef QUELTCORE_MODELDATA_REPRESENTATIONTOUCHVISITOR_HXX
#define QUELTCORE_MODELDATA_REPRESENTATIONTOUCHVISITOR_HXX

#include <ModelData_RepresentationVisitor.hxx>

namespace quelt {

// Loads every representation it is given: the shapes that its providers stand for are made now, so
// that later readers find them in place.
class ModelData_RepresentationTouchVisitor : public ModelData_RepresentationVisitor
{
public:
    void operator()(const ModelData_PolyRepresentation& representation) override;
};

} // namespace quelt

#endif
