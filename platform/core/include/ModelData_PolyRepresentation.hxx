#ifndef QUELTCORE_MODELDATA_POLYREPRESENTATION_HXX
#define QUELTCORE_MODELDATA_POLYREPRESENTATION_HXX

#include <ModelData_BaseObject.hxx>
#include <ModelData_PolyShape.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <cstddef>
#include <memory>

namespace quelt {

class ModelData_PolyRepresentationImpl;

// The polygonal geometry of a part: a list of shapes, possibly built on demand by providers.
//
// A provider stands for shapes that are not made yet. The first access to the shapes (Get) asks every
// pending provider, in the order they were added, to Feed the representation once; a provider that has fed
// is released. A provider whose Feed raises stays pending, and its exception reaches the caller of Get.
class ModelData_PolyRepresentation : public ModelData_BaseObject
{
public:
    class Provider
    {
    public:
        virtual ~Provider() = default;
        virtual void Feed(ModelData_PolyRepresentation& representation) const = 0;
    };

    // A new, empty representation.
    ModelData_PolyRepresentation();

    static IdType GetTypeId() noexcept;
    // A null representation when the object is not one.
    static ModelData_PolyRepresentation Cast(const ModelData_BaseObject& object);

    // A null provider, or a null representation, raises Base_Exception.
    void AddProvider(const std::shared_ptr<Provider>& provider);
    void Add(const ModelData_PolyShape& shape);

    // The shapes, after feeding the pending providers. Empty for a null representation.
    const ModelData_PolyShapeList& Get() const;

    std::size_t NumberOfPendingProviders() const noexcept;

private:
    explicit ModelData_PolyRepresentation(ModelData_PolyRepresentationImpl* impl) noexcept;
    ModelData_PolyRepresentationImpl* RepresentationImpl() const noexcept;
};

} // namespace quelt

#endif
