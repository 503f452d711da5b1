#ifndef QUELTIFX_CIFXGROUP_HXX
#define QUELTIFX_CIFXGROUP_HXX

#include "CIFXNodeBase.hxx"

// A group node: a node that only places its children. The world node is one too.
class CIFXGroup final : public CIFXNodeBase
{
public:
    IFXResult QueryInterface(const IFXGUID& interfaceId, void** out) override;
};

#endif
