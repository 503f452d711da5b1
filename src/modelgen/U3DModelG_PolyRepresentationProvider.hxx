#ifndef QUELTU3D_U3DMODELG_POLYREPRESENTATIONPROVIDER_HXX
#define QUELTU3D_U3DMODELG_POLYREPRESENTATIONPROVIDER_HXX

#include <U3DSchema_CLODBaseMeshContinuation.hxx>

#include <ModelData_PolyRepresentationImpl.hxx>

#include <boost/intrusive_ptr.hpp>

namespace quelt {

class Base_ProgressStatus;
class ModelData_PolyRepresentation;

namespace internal {

// Builds a part's triangle set from its CLOD base mesh when the core first asks for the part's shapes.
// It holds the base mesh, so the mesh outlives the reader and its decoded model for as long as the
// representation keeps the provider.
class U3DModelG_PolyRepresentationProvider : public ModelData_PolyRepresentationImpl::Provider
{
public:
    U3DModelG_PolyRepresentationProvider(const boost::intrusive_ptr<U3DSchema_CLODBaseMeshContinuation>& baseMesh,
                                         double lengthScale);
    ~U3DModelG_PolyRepresentationProvider() override;

    using ModelData_PolyRepresentationImpl::Provider::Feed;
    // Adds one triangle set: positions and normals times the length scale (in single precision), the
    // diffuse colours as the first colour set and the specular colours as the second. Texture
    // coordinates are not carried over. The core refuses indices outside their arrays.
    void Feed(ModelData_PolyRepresentation& representation, Base_ProgressStatus& status) const override;

    const boost::intrusive_ptr<U3DSchema_CLODBaseMeshContinuation>& BaseMesh() const noexcept { return baseMesh; }
    double LengthScale() const noexcept { return lengthScale; }

private:
    boost::intrusive_ptr<U3DSchema_CLODBaseMeshContinuation> baseMesh;
    double lengthScale;
};

} // namespace internal
} // namespace quelt

#endif
