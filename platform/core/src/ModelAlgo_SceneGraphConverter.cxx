#include <ModelAlgo_SceneGraphConverter.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

namespace quelt {

int ModelAlgo_SceneGraphConverter::CreatePolyForBRep(ModelData_Model& /*model*/,
                                                     const ModelData_SceneGraphElementFilter& /*filter*/,
                                                     bool /*replaceExisting*/,
                                                     const ModelAlgo_BRepMesherParameters& /*parameters*/,
                                                     const Base_UTF16String& /*name*/)
{
    // Parts of this core hold polygonal representations only: there is no B-rep to mesh.
    return 0;
}

} // namespace quelt
