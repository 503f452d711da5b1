#ifndef QUELTU3D_U3D_READERPARAMETERS_HXX
#define QUELTU3D_U3D_READERPARAMETERS_HXX

#include <U3D_Export.hxx>

#include <Base_ReaderParameters.hxx>

namespace quelt {

// Parameters of U3D import. Copies share one object; the length unit defaults to millimetres.
class QUELTU3D_EXPORT U3D_ReaderParameters : public Base_ReaderParameters
{
public:
    U3D_ReaderParameters();
};

} // namespace quelt

#endif
