#ifndef QUELTCORE_BASE_ANALYTICSCOLLECTOR_HXX
#define QUELTCORE_BASE_ANALYTICSCOLLECTOR_HXX

#include <Base_Allocator.hxx>
#include <Base_AnalyticsEventToken.hxx>
#include <Base_NoCopy.hxx>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quelt {

class Base_ReaderParameters;
class Base_WriterParameters;

// Collects what readers and writers report about their use, by event. It keeps every open event and the
// last closed ones so that they can be read back. Safe to call from any thread.
class Base_AnalyticsCollector : public Base_NoCopy
{
public:
    // What one event has received. A key given again replaces its value, so an event stays small however
    // often a reader is used; the counters tell how many calls came.
    struct Event
    {
        std::uint64_t id = 0;
        std::vector<std::pair<std::string, std::string>> params;
        std::size_t paramCalls = 0;
        std::size_t readerParameterCalls = 0;
        std::size_t writerParameterCalls = 0;

        // The value of a key, or empty when the key was never given.
        std::optional<std::string> Param(const std::string& key) const;
    };

    static constexpr std::size_t theClosedEventsKept = 64;

    static Base_AnalyticsCollector& GlobalInstance();

    void AddParam(const Base_AnalyticsEventToken& token, const Base_String& key, const Base_String& value);
    // Records the values of the parameters under keys named "reader.<field>" / "writer.<field>".
    void AddReaderParameters(const Base_AnalyticsEventToken& token, const Base_ReaderParameters& parameters);
    void AddWriterParameters(const Base_AnalyticsEventToken& token, const Base_WriterParameters& parameters);

    // A copy of the event of that id, open or among the last closed ones.
    std::optional<Event> FindEvent(std::uint64_t id) const;
    std::optional<Event> FindEvent(const Base_AnalyticsEventToken& token) const { return FindEvent(token.Id()); }

    // Called by the token's destructor: the event moves to the closed ones.
    void CloseEvent(std::uint64_t id);

private:
    Base_AnalyticsCollector() = default;

    Event& OpenEvent(std::uint64_t id);
    static void SetParam(Event& event, std::string key, std::string value);

    mutable std::mutex myMutex;
    std::map<std::uint64_t, Event> myOpenEvents;
    std::deque<Event> myClosedEvents;
};

} // namespace quelt

#endif
