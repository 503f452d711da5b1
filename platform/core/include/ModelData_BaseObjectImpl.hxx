#ifndef QUELTCORE_MODELDATA_BASEOBJECTIMPL_HXX
#define QUELTCORE_MODELDATA_BASEOBJECTIMPL_HXX

#include <Base_HandledObject.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_BaseObject.hxx>

namespace quelt {

// The object behind a model handle: its name and the identifier of its class.
class ModelData_BaseObjectImpl : public Base_HandledObject
{
public:
    explicit ModelData_BaseObjectImpl(const Base_UTF16String& name = Base_UTF16String()) : myName(name) {}

    virtual ModelData_BaseObject::IdType TypeId() const noexcept = 0;

    const Base_UTF16String& Name() const noexcept { return myName; }
    void SetName(const Base_UTF16String& name) { myName = name; }

private:
    Base_UTF16String myName;
};

} // namespace quelt

#endif
