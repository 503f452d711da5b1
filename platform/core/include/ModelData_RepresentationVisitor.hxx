/*
 * An abstract call operator through which a walk over a model hands out representations, one at a
 * time and by const reference.
 */
#ifndef QUELTCORE_MODELDATA_REPRESENTATIONVISITOR_HXX
#define QUELTCORE_MODELDATA_REPRESENTATIONVISITOR_HXX

namespace quelt {

class ModelData_PolyRepresentation;

// Receives the representations that ModelData_RepresentationVisitorApplier chooses.
class ModelData_RepresentationVisitor
{
public:
    virtual ~ModelData_RepresentationVisitor() = default;
    virtual void operator()(const ModelData_PolyRepresentation& representation) = 0;
};

} // namespace quelt

#endif
