/*
 * Records what readers and writers were asked to do, as one event of text parameters per token. A
 * token draws a unique id when it is constructed; the first parameter added under that id opens
 * the event, and the token's destructor closes it. Closing moves the event from the map of open
 * events to a bounded queue of closed ones, where FindEvent can still reach it. One mutex guards
 * both containers, and each public method that touches them takes it.
 */
#include <Base_AnalyticsCollector.hxx>

#include <Base_ReaderParameters.hxx>
#include <Base_WriterParameters.hxx>

#include <atomic>
#include <sstream>

namespace quelt {

namespace {

// Relaxed order is enough for the increment, since ids need only be unique and order no other
// memory. Counting starts at 1.
std::atomic<std::uint64_t> theNextTokenId{1};

std::string ToText(double value)
{
    std::ostringstream text;
    // 17 significant digits let any double be read back exactly; 0.1 becomes 0.10000000000000001.
    text.precision(17);
    text << value;
    return text.str();
}

std::string ToText(bool value)
{
    return value ? "true" : "false";
}

// An int argument would be ambiguous among the three overloads, so callers cast integers and units
// to std::int64_t first.
std::string ToText(std::int64_t value)
{
    return std::to_string(value);
}

} // namespace

Base_AnalyticsEventToken::Base_AnalyticsEventToken() : myId(theNextTokenId.fetch_add(1, std::memory_order_relaxed))
{
}

Base_AnalyticsEventToken::~Base_AnalyticsEventToken()
{
    // An exception that left a destructor would end the process.
    try {
        Base_AnalyticsCollector::GlobalInstance().CloseEvent(myId);
    } catch (...) {
        // Out of memory while keeping the closed event: it is simply not kept.
    }
}

std::optional<std::string> Base_AnalyticsCollector::Event::Param(const std::string& key) const
{
    for (const auto& param : params) {
        if (param.first == key) {
            return param.second;
        }
    }
    return std::nullopt;
}

Base_AnalyticsCollector& Base_AnalyticsCollector::GlobalInstance()
{
    // Never destroyed: tokens of readers and writers held in static objects may close their events
    // while the process exits.
    static Base_AnalyticsCollector* const theInstance = new Base_AnalyticsCollector;
    return *theInstance;
}

// Finds the event or creates it on first use, so a token that never had anything added has no
// event at all. The caller must hold myMutex, both for the lookup and for as long as it uses the
// returned reference.
Base_AnalyticsCollector::Event& Base_AnalyticsCollector::OpenEvent(std::uint64_t id)
{
    Event& event = myOpenEvents[id];
    event.id = id;
    return event;
}

// Keys stay unique within an event: a repeated key gets the new value but keeps its first
// position. Adding the same reader parameters twice thus leaves one set of entries with the latest
// values, while readerParameterCalls reads 2.
void Base_AnalyticsCollector::SetParam(Event& event, std::string key, std::string value)
{
    for (auto& param : event.params) {
        if (param.first == key) {
            param.second = std::move(value);
            return;
        }
    }
    event.params.emplace_back(std::move(key), std::move(value));
}

void Base_AnalyticsCollector::AddParam(const Base_AnalyticsEventToken& token, const Base_String& key,
                                       const Base_String& value)
{
    std::lock_guard<std::mutex> lock(myMutex);
    Event& event = OpenEvent(token.Id());
    ++event.paramCalls;
    // The sizes are passed along so that a NUL inside a key or value does not cut it short.
    SetParam(event, std::string(key.data(), key.size()), std::string(value.data(), value.size()));
}

void Base_AnalyticsCollector::AddReaderParameters(const Base_AnalyticsEventToken& token,
                                                  const Base_ReaderParameters& parameters)
{
    const Base_ReaderParametersImpl& p = *parameters.Impl();
    std::lock_guard<std::mutex> lock(myMutex);
    Event& event = OpenEvent(token.Id());
    ++event.readerParameterCalls;
    SetParam(event, "reader.lengthUnit", ToText(std::int64_t(p.LengthUnit())));
    SetParam(event, "reader.delayedConversion", ToText(p.DelayedConversion()));
    SetParam(event, "reader.readPMI", ToText(p.ReadPMI()));
    SetParam(event, "reader.readDrawings", ToText(p.ReadDrawings()));
    SetParam(event, "reader.readConstructionGeometry", ToText(p.ReadConstructionGeometry()));
    SetParam(event, "reader.readHiddenObjects", ToText(p.ReadHiddenObjects()));
    SetParam(event, "reader.skipEmptyNodes", ToText(p.SkipEmptyNodes()));
    SetParam(event, "reader.lengthScale", ToText(p.LengthScale()));
    SetParam(event, "reader.angleScale", ToText(p.AngleScale()));
    SetParam(event, "reader.maxThreadCount", ToText(std::int64_t(p.MaxThreadCount())));
    SetParam(event, "reader.angleUnit", ToText(std::int64_t(p.AngleUnit())));
}

void Base_AnalyticsCollector::AddWriterParameters(const Base_AnalyticsEventToken& token,
                                                  const Base_WriterParameters& parameters)
{
    const Base_WriterParametersImpl& p = *parameters.Impl();
    std::lock_guard<std::mutex> lock(myMutex);
    Event& event = OpenEvent(token.Id());
    ++event.writerParameterCalls;
    SetParam(event, "writer.lengthUnit", ToText(std::int64_t(p.LengthUnit())));
    SetParam(event, "writer.loadAllRepresentations", ToText(p.LoadAllRepresentations()));
    SetParam(event, "writer.useOYAsUpAxis", ToText(p.UseOYAsUpAxis()));
    SetParam(event, "writer.unitCoef", ToText(p.UnitCoef()));
    // Only whether a selector is set is recorded, as "true" or "false".
    SetParam(event, "writer.representationSelector", ToText(bool(p.RepresentationSelector())));
}

// Returns a copy made under the lock, so the result stays valid when the event is later changed,
// closed or dropped. Empty for an id that was never opened or whose event has left the queue.
std::optional<Base_AnalyticsCollector::Event> Base_AnalyticsCollector::FindEvent(std::uint64_t id) const
{
    std::lock_guard<std::mutex> lock(myMutex);
    const auto open = myOpenEvents.find(id);
    if (open != myOpenEvents.end()) {
        return open->second;
    }
    for (const Event& event : myClosedEvents) {
        if (event.id == id) {
            return event;
        }
    }
    return std::nullopt;
}

void Base_AnalyticsCollector::CloseEvent(std::uint64_t id)
{
    std::lock_guard<std::mutex> lock(myMutex);
    const auto open = myOpenEvents.find(id);
    // Nothing was ever added under this token, so there is nothing to keep.
    if (open == myOpenEvents.end()) {
        return;
    }
    // The content has to be moved out before erase destroys the map's entry.
    myClosedEvents.push_back(std::move(open->second));
    myOpenEvents.erase(open);
    // New events enter at the back, so the oldest closed ones are dropped first.
    while (myClosedEvents.size() > theClosedEventsKept) {
        myClosedEvents.pop_front();
    }
}

} // namespace quelt
