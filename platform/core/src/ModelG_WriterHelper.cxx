/*
 * Flattens a model into a list of parts, each paired with the slash-separated names that lead to
 * it. AccumulateParts sends a collector through the model's walk: entering an element extends the
 * current path, leaving it cuts the path back, and a part is appended with its own name as the
 * last step. The list belongs to the caller and may already hold entries.
 */
#include <ModelG_WriterHelper.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>

#include <string>
#include <unordered_set>

namespace quelt {

namespace {

class PartCollector : public ModelData_Model::ElementVisitor
{
public:
    PartCollector(ModelG_WriterHelper::PartList& parts, bool everyOccurrence)
        : myParts(parts), myEveryOccurrence(everyOccurrence)
    {
    }

    std::size_t Added() const noexcept { return myAdded; }

    void VisitPart(const ModelData_Part& part) override
    {
        // When each part is listed once, the path recorded is the one on which it was first met.
        if (!myEveryOccurrence && !mySeen.insert(part.Impl()).second) {
            return;
        }
        const std::string path = myPath.empty() ? PathStep(part) : myPath + "/" + PathStep(part);
        // Standard_True has the bytes read as UTF-8, which is what PathStep delivers.
        myParts.emplace_back(part, TCollection_ExtendedString(path.c_str(), Standard_True));
        ++myAdded;
    }

    // Listing each part once, an element met again is not entered: its first visit reached every part
    // it leads to, so a structure shared at every level costs its size, not its number of paths.
    bool VisitEnter(const ModelData_Instance& instance) override { return Enter(instance); }
    bool VisitEnter(const ModelData_Assembly& assembly) override { return Enter(assembly); }
    void VisitLeave(const ModelData_Instance&) override { Leave(); }
    void VisitLeave(const ModelData_Assembly&) override { Leave(); }

private:
    static std::string PathStep(const ModelData_BaseObject& object)
    {
        return object.Name().IsEmpty() ? std::string("<unnamed>") : object.Name().ToUTF8();
    }

    bool Enter(const ModelData_BaseObject& element)
    {
        // The length is saved even if the element is then refused, because the walk calls
        // VisitLeave after a false VisitEnter too. Saving it only on success would unbalance the
        // stack.
        myLengths.push_back(myPath.size());
        myPath += myPath.empty() ? PathStep(element) : "/" + PathStep(element);
        return myEveryOccurrence || myEntered.insert(element.Impl()).second;
    }

    void Leave()
    {
        // With the path "A", entering "B" saves 1 and makes "A/B"; leaving resizes it to 1 again.
        // Cutting by length stays right when a name itself contains a slash.
        myPath.resize(myLengths.back());
        myLengths.pop_back();
    }

    ModelG_WriterHelper::PartList& myParts;
    bool myEveryOccurrence;
    std::size_t myAdded = 0;
    std::string myPath;
    std::vector<std::size_t> myLengths;
    std::unordered_set<const void*> mySeen;
    std::unordered_set<const void*> myEntered;
};

} // namespace

std::size_t ModelG_WriterHelper::AccumulateParts(const ModelData_Model& model,
                                                 const ModelData_SceneGraphElementFilter& filter, PartList& parts,
                                                 bool everyOccurrence)
{
    PartCollector collector(parts, everyOccurrence);
    model.Accept(collector, filter);
    // Counts only what this call appended, not the size of the list.
    return collector.Added();
}

} // namespace quelt
