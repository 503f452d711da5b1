/*
 * Groups the parts of a resource description as separate entities, each held through its own
 * intrusive pointer. Accept enters the description first and then passes the parts on in the order
 * they are declared.
 */
#ifndef QUELTU3D_U3DSCHEMA_RESOURCEDESCRIPTION_HXX
#define QUELTU3D_U3DSCHEMA_RESOURCEDESCRIPTION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_InverseQuantization.hxx>
#include <U3DSchema_QualityFactors.hxx>
#include <U3DSchema_ResourceParameters.hxx>

#include <boost/intrusive_ptr.hpp>

namespace quelt {
namespace internal {

// The resource description of a CLOD mesh declaration.
class QUELTU3D_EXPORT U3DSchema_ResourceDescription : public U3DSchema_BaseEntity
{
public:
    U3DSchema_ResourceDescription() = default;
    ~U3DSchema_ResourceDescription() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    // This pointer and the two below start null, so a default-constructed description has no
    // parts.
    boost::intrusive_ptr<U3DSchema_QualityFactors> qualityFactors;
    boost::intrusive_ptr<U3DSchema_InverseQuantization> inverseQuantization;
    boost::intrusive_ptr<U3DSchema_ResourceParameters> resourceParameters;
};

} // namespace internal
} // namespace quelt

#endif
