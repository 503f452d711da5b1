/*
 * A visitor for dispatch tests: the VisitEnter overloads here all funnel into Record, which
 * appends one Visit and returns the answer fixed at construction. The flag they pass tells the
 * typed overloads from the base-class one, so a test can see afterwards which overload an entity
 * chose. Visits stay in call order and are not cleared between traversals.
 */
#ifndef QUELTU3D_TESTS_TESTRECORDINGVISITOR_HXX
#define QUELTU3D_TESTS_TESTRECORDINGVISITOR_HXX

#include <U3DBase_EntityVisitor.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>
#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_LitTextureShader.hxx>
#include <U3DSchema_ModelNode.hxx>
#include <U3DSchema_ShadingModifier.hxx>

#include <typeindex>
#include <typeinfo>
#include <vector>

namespace quelt {
namespace testing {

// Records every VisitEnter: the entity's run-time class and whether the general overload
// was called. Answers the same fixed value to every visit.
class TestRecordingVisitor : public internal::U3DBase_EntityVisitor
{
public:
    struct Visit
    {
        // Not owned: the pointer serves for comparing identities and may be followed only while
        // the visited entity lives.
        const internal::U3DSchema_BaseEntity* entity;
        std::type_index type;
        bool general;
    };

    explicit TestRecordingVisitor(bool answer) : myAnswer(answer) {}

    bool VisitEnter(internal::U3DSchema_CLODBaseMeshContinuation& e) override { return Record(e, false); }
    bool VisitEnter(internal::U3DSchema_LitTextureShader& e) override { return Record(e, false); }
    bool VisitEnter(internal::U3DSchema_ShadingModifier& e) override { return Record(e, false); }
    bool VisitEnter(internal::U3DSchema_ModelNode& e) override { return Record(e, false); }
    bool VisitEnter(internal::U3DSchema_GroupNode& e) override { return Record(e, false); }
    bool VisitEnter(internal::U3DSchema_BaseEntity& e) override { return Record(e, true); }

    std::vector<Visit> visits;

private:
    bool Record(const internal::U3DSchema_BaseEntity& entity, bool general)
    {
        const internal::U3DSchema_BaseEntity& base = entity;
        // typeid on a reference to a polymorphic class gives the object's run-time class, so an
        // entity that arrives through the general overload is still recorded under its own class.
        visits.push_back({&base, std::type_index(typeid(base)), general});
        return myAnswer;
    }

    bool myAnswer;
};

} // namespace testing
} // namespace quelt

#endif
