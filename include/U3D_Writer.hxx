#ifndef QUELTU3D_U3D_WRITER_HXX
#define QUELTU3D_U3D_WRITER_HXX

#include <U3D_Export.hxx>

#include <Base_Writer.hxx>
#include <U3D_WriterParameters.hxx>

namespace quelt {

// Exports a model as a U3D file: Transfer converts the model, WriteFile writes the result.
class QUELTU3D_EXPORT U3D_Writer : public Base_Writer
{
public:
    U3D_Writer();

    // The parameters object this writer shares; values changed through it change the shared object.
    U3D_WriterParameters& Parameters();
    const U3D_WriterParameters& Parameters() const;

    // The writer shares the given object from now on and lets go of its previous one.
    void SetParameters(const U3D_WriterParameters& parameters) { Parameters() = parameters; }
};

} // namespace quelt

#endif
