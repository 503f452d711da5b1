#ifndef QUELTU3D_U3DBASE_ENTITYVISITOR_HXX
#define QUELTU3D_U3DBASE_ENTITYVISITOR_HXX

#include <U3D_Export.hxx>

#include <cstddef>

namespace quelt {
namespace internal {

class U3DSchema_BaseEntity;
class U3DSchema_CLODBaseMeshContinuation;
class U3DSchema_GroupNode;
class U3DSchema_LitTextureShader;
class U3DSchema_ModelNode;
class U3DSchema_ShadingModifier;

// Visitor of entities. Each VisitEnter answers whether the entity's children are visited.
// Five entity kinds have an operation of their own; every other kind comes through the
// U3DSchema_BaseEntity overload.
class QUELTU3D_EXPORT U3DBase_EntityVisitor
{
public:
    virtual bool VisitEnter(U3DSchema_CLODBaseMeshContinuation& entity) = 0;
    virtual bool VisitEnter(U3DSchema_LitTextureShader& entity) = 0;
    virtual bool VisitEnter(U3DSchema_ShadingModifier& entity) = 0;
    virtual bool VisitEnter(U3DSchema_ModelNode& entity) = 0;
    virtual bool VisitEnter(U3DSchema_GroupNode& entity) = 0;
    virtual bool VisitEnter(U3DSchema_BaseEntity& entity) = 0;
    virtual ~U3DBase_EntityVisitor();

    static void* operator new(std::size_t size);
    static void operator delete(void* pointer) noexcept;
};

} // namespace internal
} // namespace quelt

#endif
