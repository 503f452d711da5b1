#ifndef QUELTU3D_U3D_WRITERPARAMETERS_HXX
#define QUELTU3D_U3D_WRITERPARAMETERS_HXX

#include <U3D_Export.hxx>

#include <Base_WriterParameters.hxx>

namespace quelt {

// Parameters of U3D export. Copies share one object; the length unit defaults to millimetres.
class QUELTU3D_EXPORT U3D_WriterParameters : public Base_WriterParameters
{
public:
    U3D_WriterParameters();
};

} // namespace quelt

#endif
