#ifndef QUELTU3D_U3DMODELG_POLYREPRESENTATIONPROVIDER_HXX
#define QUELTU3D_U3DMODELG_POLYREPRESENTATIONPROVIDER_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_CLODBaseMeshContinuation.hxx>

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>

#include <boost/intrusive_ptr.hpp>

#include <mutex>
#include <optional>

namespace quelt {

class Base_ProgressStatus;
class ModelData_PolyRepresentation;

namespace internal {

// Builds a part's triangle set from its CLOD base mesh when the core first asks for the part's shapes.
// It holds the base mesh, so the mesh outlives the reader and its decoded model for as long as the
// representation keeps the provider.
//
// The parts of every model node that shows one mesh share one provider, and it builds the triangle set
// once: each representation it feeds gets that same set, so a mesh shown by many nodes costs its memory
// once. The set is kept while the provider lives, that is until the last representation was fed.
class QUELTU3D_EXPORT U3DModelG_PolyRepresentationProvider : public ModelData_PolyRepresentationImpl::Provider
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
    ModelData_IndexedTriangleSet Build(Base_ProgressStatus& status) const;

    boost::intrusive_ptr<U3DSchema_CLODBaseMeshContinuation> baseMesh;
    double lengthScale;
    // The set built by the first Feed; the core may feed representations from several threads.
    mutable std::mutex builtLock;
    mutable std::optional<ModelData_IndexedTriangleSet> built;
};

} // namespace internal
} // namespace quelt

#endif
