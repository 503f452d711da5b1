#ifndef QUELTIFX_IFXMODEL_HXX
#define QUELTIFX_IFXMODEL_HXX

#include <IFXNode.hxx>

#include <cstdint>

// A model node: a node that shows the geometry of a model resource (see IFXResourceClient).
class IFXModel : public virtual IFXNode
{
public:
    // Visibility as the file stores it: 0 hidden, 1 front faces, 2 back faces, 3 both.
    // A new model shows its front faces (1).
    virtual IFXResult SetVisibility(std::uint32_t visibility) = 0;
    virtual std::uint32_t GetVisibility() const = 0;
};

#endif
