#ifndef QUELTCORE_MODELDATA_SCENEGRAPHELEMENTFILTER_HXX
#define QUELTCORE_MODELDATA_SCENEGRAPHELEMENTFILTER_HXX

namespace quelt {

class ModelData_SceneGraphElement;

// Decides which elements of a model a walk visits. The default admits every element; derive to refuse
// some. A refused element is skipped together with everything inside it.
class ModelData_SceneGraphElementFilter
{
public:
    virtual ~ModelData_SceneGraphElementFilter() = default;

    virtual bool Admits(const ModelData_SceneGraphElement& element) const;
};

} // namespace quelt

#endif
