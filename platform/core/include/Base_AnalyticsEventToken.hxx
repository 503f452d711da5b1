#ifndef QUELTCORE_BASE_ANALYTICSEVENTTOKEN_HXX
#define QUELTCORE_BASE_ANALYTICSEVENTTOKEN_HXX

#include <Base_NoCopy.hxx>

#include <cstdint>

namespace quelt {

// Names one analytics event (one reader's or writer's life). Every token has its own id; when the
// token goes, the collector closes its event.
class Base_AnalyticsEventToken : public Base_NoCopy
{
public:
    Base_AnalyticsEventToken();
    ~Base_AnalyticsEventToken();

    std::uint64_t Id() const noexcept { return myId; }

private:
    std::uint64_t myId;
};

} // namespace quelt

#endif
