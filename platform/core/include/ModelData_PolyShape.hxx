#ifndef QUELTCORE_MODELDATA_POLYSHAPE_HXX
#define QUELTCORE_MODELDATA_POLYSHAPE_HXX

#include <ModelData_BaseObject.hxx>

namespace quelt {

class ModelData_BaseObjectImpl;

// Base of the shapes of a polygonal representation (triangle sets and other vertex sets).
class ModelData_PolyShape : public ModelData_BaseObject
{
public:
    ModelData_PolyShape() noexcept = default;

protected:
    explicit ModelData_PolyShape(ModelData_BaseObjectImpl* impl) noexcept : ModelData_BaseObject(impl) {}
};

} // namespace quelt

#endif
