#ifndef QUELTCORE_MODELG_WRITERHELPER_HXX
#define QUELTCORE_MODELG_WRITERHELPER_HXX

#include <ModelData_Part.hxx>

#include <NCollection_StdAllocator.hxx>
#include <TCollection_ExtendedString.hxx>

#include <cstddef>
#include <utility>
#include <vector>

namespace quelt {

class ModelData_Model;
class ModelData_SceneGraphElementFilter;

// Services that writers of every format share.
class ModelG_WriterHelper
{
public:
    using PartEntry = std::pair<ModelData_Part, TCollection_ExtendedString>;
    using PartList = std::vector<PartEntry, NCollection_StdAllocator<PartEntry>>;

    // Appends to parts the parts of the model that the filter admits, in walk order, each with the path of
    // names that leads to it ("/"-separated, an unnamed element as "<unnamed>"). With everyOccurrence a part
    // is listed each time the walk meets it, otherwise only the first time. Answers the number of entries
    // appended.
    static std::size_t AccumulateParts(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter,
                                       PartList& parts, bool everyOccurrence);

    ModelG_WriterHelper() = delete;
};

} // namespace quelt

#endif
