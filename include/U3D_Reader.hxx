#ifndef QUELTU3D_U3D_READER_HXX
#define QUELTU3D_U3D_READER_HXX

#include <U3D_Export.hxx>

#include <Base_Reader.hxx>
#include <U3D_ReaderParameters.hxx>

namespace quelt {

// Imports a U3D file: ReadFile decodes it, Transfer adds its content to a model.
class QUELTU3D_EXPORT U3D_Reader : public Base_Reader
{
public:
    U3D_Reader();

    // The parameters object this reader shares; values changed through it change the shared object.
    U3D_ReaderParameters& Parameters();
    const U3D_ReaderParameters& Parameters() const;

    // The reader shares the given object from now on and lets go of its previous one.
    void SetParameters(const U3D_ReaderParameters& parameters) { Parameters() = parameters; }
};

} // namespace quelt

#endif
