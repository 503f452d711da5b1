#ifndef QUELTCORE_MODELALGO_SCENEGRAPHCONVERTER_HXX
#define QUELTCORE_MODELALGO_SCENEGRAPHCONVERTER_HXX

#include <Base_UTF16String.hxx>

namespace quelt {

class ModelAlgo_BRepMesherParameters;
class ModelData_Model;
class ModelData_SceneGraphElementFilter;

// Conversions of a model's geometry between representations.
class ModelAlgo_SceneGraphConverter
{
public:
    // Adds a polygonal representation, meshed with the given parameters, to every part that the filter
    // admits and that has B-rep geometry. With replaceExisting false a part that already has a
    // polygonal representation keeps it. The name, when not empty, names the new representations.
    // Answers the number of parts meshed.
    static int CreatePolyForBRep(ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter,
                                 bool replaceExisting, const ModelAlgo_BRepMesherParameters& parameters,
                                 const Base_UTF16String& name);

    ModelAlgo_SceneGraphConverter() = delete;
};

} // namespace quelt

#endif
