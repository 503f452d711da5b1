#ifndef QUELTU3D_U3DMODELG_STRUCTUREDMODELBUILDER_HXX
#define QUELTU3D_U3DMODELG_STRUCTUREDMODELBUILDER_HXX

#include <U3D_Export.hxx>

#include <U3DModelG_StructuredModel.hxx>

#include <memory>

namespace quelt {
namespace internal {

class U3DBase_Model;

// Builds the node hierarchy of a decoded file.
//
// Every bound node hangs under the group nodes its parent references point to. A node without parents, or
// with any parent reference that is not a bound group node of this model (a name the parse left, a null
// handle, or the root of an earlier Build), is re-parented in place: its parents become the new root alone
// and its parent count 1; its parent matrices stay. So repeated builds over one decoded model agree.
class QUELTU3D_EXPORT U3DModelG_StructuredModelBuilder
{
public:
    static std::shared_ptr<U3DModelG_StructuredModel> Build(const U3DBase_Model& model);

private:
    static void AttachToRoot(U3DModelG_StructuredModel::NodeList& rootChildren, U3DSchema_Node& node,
                             const boost::intrusive_ptr<U3DSchema_GroupNode>& root);
};

} // namespace internal
} // namespace quelt

#endif
