/*
 * Holds the appearance behind a scene graph element, on top of the base object's data. It is
 * default-constructed until the setter replaces it whole, and the getter returns a reference into
 * this object.
 */
#ifndef QUELTCORE_MODELDATA_SCENEGRAPHELEMENTIMPL_HXX
#define QUELTCORE_MODELDATA_SCENEGRAPHELEMENTIMPL_HXX

#include <ModelData_Appearance.hxx>
#include <ModelData_BaseObjectImpl.hxx>

namespace quelt {

class ModelData_SceneGraphElementImpl : public ModelData_BaseObjectImpl
{
public:
    using ModelData_BaseObjectImpl::ModelData_BaseObjectImpl;

    const ModelData_Appearance& Appearance() const noexcept { return myAppearance; }
    void SetAppearance(const ModelData_Appearance& appearance) { myAppearance = appearance; }

private:
    ModelData_Appearance myAppearance;
};

} // namespace quelt

#endif
