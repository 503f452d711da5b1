/*
 * Walks a model once, in the constructor, and records a WorldTriangleSet for each triangle set of
 * each part occurrence, with every corner moved to world coordinates. Entering an instance or
 * assembly pushes a placement and perhaps a name, and leaving undoes exactly that, so a part reads
 * its full placement and path from the stacks. A part reached through two instances gives two
 * records. Sets returns them in the order of the visit.
 */
#ifndef QUELTU3D_TESTS_TESTMODELFLATTENER_HXX
#define QUELTU3D_TESTS_TESTMODELFLATTENER_HXX

// Flattens a model into the triangles each part occurrence puts into the world, so that an exported
// model and its import can be compared whatever levels the round trip adds.

#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>

#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <array>
#include <string>
#include <vector>

namespace quelt {
namespace testing {

// Indices are resolved away: corner, normal and colour lists run in step, three entries per face,
// so corner c of face f is at 3 * f + c in each list that is filled.
struct WorldTriangleSet
{
    std::vector<std::string> path; // names of the named elements above and of the part
    std::vector<std::array<double, 3>> corners;  // three per face, in world coordinates
    std::vector<std::array<double, 3>> normals;  // three per face when the set has normals, rotated to the world
    std::vector<std::array<float, 4>> colors;    // three per face from colour set 0, when present
};

class TestModelFlattener : public quelt::ModelData_Model::ElementVisitor
{
public:
    explicit TestModelFlattener(const quelt::ModelData_Model& model)
    {
        // The identity placement of the root has to be there before the walk, since each step
        // below reads the top of this stack. The members are already constructed here, so the
        // visit can fill them.
        myPlacements.emplace_back();
        model.Accept(*this);
    }

    const std::vector<WorldTriangleSet>& Sets() const { return mySets; }

    void VisitPart(const quelt::ModelData_Part& part) override
    {
        PushName(part);
        const auto representation = part.PartImpl()->Representation();
        for (const auto& shape : representation.Get()) {
            const auto set = quelt::ModelData_IndexedTriangleSet::Cast(shape);
            // Cast gives null for a shape of another kind, and such shapes leave no record.
            if (!set.IsNull()) {
                Flatten(set);
            }
        }
        if (!part.Name().IsEmpty()) {
            myNames.pop_back();
        }
    }

    bool VisitEnter(const quelt::ModelData_Instance& instance) override
    {
        // The parent's placement stands on the left, so the instance's own transformation acts
        // first. With a parent that turns 90 degrees about z and an instance that moves by (1, 0,
        // 0), the part's origin ends at (0, 1, 0).
        myPlacements.push_back(myPlacements.back().Multiplied(instance.Transformation().Trsf()));
        myPushed.push_back(PushName(instance));
        return true;
    }
    bool VisitEnter(const quelt::ModelData_Assembly& assembly) override
    {
        // An assembly has no transformation of its own; the copy is pushed so that Leave can pop
        // one placement for either kind of element.
        myPlacements.push_back(myPlacements.back());
        myPushed.push_back(PushName(assembly));
        return true;
    }
    void VisitLeave(const quelt::ModelData_Instance&) override { Leave(); }
    void VisitLeave(const quelt::ModelData_Assembly&) override { Leave(); }

private:
    // Unnamed elements add nothing to the path, so extra unnamed levels do not change it. The
    // result tells the caller whether there is a name to take off again later.
    bool PushName(const quelt::ModelData_BaseObject& object)
    {
        if (object.Name().IsEmpty()) {
            return false;
        }
        myNames.push_back(object.Name().ToUTF8());
        return true;
    }

    void Leave()
    {
        myPlacements.pop_back();
        if (myPushed.back()) {
            myNames.pop_back();
        }
        myPushed.pop_back();
    }

    void Flatten(const quelt::ModelData_IndexedTriangleSet& set)
    {
        const gp_Trsf& placement = myPlacements.back();
        WorldTriangleSet world;
        world.path = myNames;
        for (std::size_t f = 0; f < set.NumberOfFaces(); ++f) {
            for (int c = 0; c < 3; ++c) {
                const auto& p = set.Coordinate(static_cast<std::size_t>(set.CoordinateIndex(f, c)));
                const gp_Pnt moved = gp_Pnt(p.X(), p.Y(), p.Z()).Transformed(placement);
                world.corners.push_back({moved.X(), moved.Y(), moved.Z()});
                if (set.HasNormals()) {
                    const auto& n = set.Normal(static_cast<std::size_t>(set.NormalIndex(f, c)));
                    // A gp_Vec takes the rotation of the placement but not its translation, unlike
                    // the gp_Pnt used for the corner.
                    const gp_Vec turned = gp_Vec(n.X(), n.Y(), n.Z()).Transformed(placement);
                    world.normals.push_back({turned.X(), turned.Y(), turned.Z()});
                }
                if (set.NumberOfColorSets() > 0) {
                    const auto& color = set.Color(0, static_cast<std::size_t>(set.ColorIndex(0, f, c)));
                    world.colors.push_back({color.R(), color.G(), color.B(), color.A()});
                }
            }
        }
        mySets.push_back(std::move(world));
    }

    std::vector<gp_Trsf> myPlacements;
    std::vector<std::string> myNames;
    // One entry per open instance or assembly, true if it put a name on myNames. It stays one
    // shorter than myPlacements, which also holds the root.
    std::vector<bool> myPushed;
    std::vector<WorldTriangleSet> mySets;
};

} // namespace testing
} // namespace quelt

#endif
