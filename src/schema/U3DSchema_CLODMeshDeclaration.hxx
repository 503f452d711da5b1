#ifndef QUELTU3D_U3DSCHEMA_CLODMESHDECLARATION_HXX
#define QUELTU3D_U3DSCHEMA_CLODMESHDECLARATION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_CLODDescription.hxx>
#include <U3DSchema_MaxMeshDescription.hxx>
#include <U3DSchema_ResourceDescription.hxx>
#include <U3DSchema_SkeletonDescription.hxx>

#include <Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace quelt {
namespace internal {

// A CLOD mesh declaration block.
class QUELTU3D_EXPORT U3DSchema_CLODMeshDeclaration : public U3DSchema_BaseEntity
{
public:
    U3DSchema_CLODMeshDeclaration() = default;
    ~U3DSchema_CLODMeshDeclaration() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_String name; // the declaration's name as read
    std::uint32_t chainIndex = 0; // Chain Index as read
    boost::intrusive_ptr<U3DSchema_MaxMeshDescription> maxMeshDescription;
    boost::intrusive_ptr<U3DSchema_CLODDescription> clodDescription;
    boost::intrusive_ptr<U3DSchema_ResourceDescription> resourceDescription;
    boost::intrusive_ptr<U3DSchema_SkeletonDescription> skeletonDescription; // kept empty: the skeleton is not read
};

} // namespace internal
} // namespace quelt

#endif
