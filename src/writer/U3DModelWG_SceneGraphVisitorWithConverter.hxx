#ifndef QUELTU3D_U3DMODELWG_SCENEGRAPHVISITORWITHCONVERTER_HXX
#define QUELTU3D_U3DMODELWG_SCENEGRAPHVISITORWITHCONVERTER_HXX

#include <U3D_Export.hxx>

#include <ModelData_Model.hxx>

class IFXNode;

namespace quelt {
namespace internal {

class U3DModelWG_SceneGraphConverter;

// Walks a model for a U3DModelWG_SceneGraphConverter: every node that the converter makes hangs under
// the node of the nearest enclosing assembly or instance that got one, or under the world node. Once the
// converter's status is cancelled, nothing more is mapped.
class QUELTU3D_EXPORT U3DModelWG_SceneGraphVisitorWithConverter : public ModelData_Model::ElementVisitor
{
public:
    explicit U3DModelWG_SceneGraphVisitorWithConverter(U3DModelWG_SceneGraphConverter& converter) noexcept
        : converter(&converter)
    {
    }

    void VisitPart(const ModelData_Part& part) override;
    bool VisitEnter(const ModelData_Instance& instance) override;
    bool VisitEnter(const ModelData_Assembly& assembly) override;
    void VisitLeave(const ModelData_Instance& instance) override;
    void VisitLeave(const ModelData_Assembly& assembly) override;

private:
    void Enter(IFXNode* node);
    void Leave();

    U3DModelWG_SceneGraphConverter* converter;
};

} // namespace internal
} // namespace quelt

#endif
