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

    // Why the last Transfer refused its model, or empty when it did not (nor was there a Transfer).
    // A model whose walk meets more part occurrences than an export writes (a structure shared at
    // every level multiplies them) is refused before anything is converted, e.g. "the model has
    // 1073741824 part occurrences; at most 500000 are exported": Transfer answers false and the
    // writer lets go of the scene of any earlier Transfer, so WriteFile answers false and creates no
    // file.
    Base_UTF16String TransferRefusal() const;
};

} // namespace quelt

#endif
