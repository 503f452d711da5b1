#ifndef QUELTCORE_BASE_READER_PRIVATE_HXX
#define QUELTCORE_BASE_READER_PRIVATE_HXX

#include <Base_Allocator.hxx>
#include <Base_AnalyticsEventToken.hxx>
#include <Base_CoreAllocated.hxx>
#include <Base_NoCopy.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>

#include <cstdint>
#include <iosfwd>
#include <memory>

namespace quelt {

class ModelData_BIMModel;
class ModelData_Model;
template <typename StreamType>
class Base_StreamProviderFactory;

// What a format's reader implements. Base_Reader owns one and forwards to it. Reading from streams and
// transferring BIM models are optional: by default they do nothing and return false.
class Base_Reader_Private : public Base_NoCopy, public Base_CoreAllocated
{
public:
    using IdentifierList = Base_Vector<std::int32_t>;

    Base_Reader_Private();
    virtual ~Base_Reader_Private();

    virtual bool ReadFile(const std::shared_ptr<Base_StreamProviderFactory<std::istream>>& provider,
                          const Base_UTF16String& name);
    virtual bool ReadFile(std::istream& stream);
    virtual bool ReadFile(const Base_UTF16String& path) = 0;
    virtual bool Transfer(ModelData_BIMModel& model);
    virtual bool Transfer(ModelData_Model& model) = 0;

    // Share of the whole import that reading takes, in percent; transfer takes the rest.
    virtual float GetPhaseScale();
    // Identifiers of the format, for the core's bookkeeping.
    virtual IdentifierList GetIdentifierList();

    Base_ProgressStatus& ProgressStatus() noexcept { return myProgressStatus; }
    const Base_ProgressStatus& ProgressStatus() const noexcept { return myProgressStatus; }
    void SetProgressStatus(const Base_ProgressStatus& status) { myProgressStatus = status; }

    const Base_AnalyticsEventToken& EventToken() const noexcept { return myEventToken; }

private:
    Base_ProgressStatus myProgressStatus;
    Base_AnalyticsEventToken myEventToken;
};

} // namespace quelt

#endif
