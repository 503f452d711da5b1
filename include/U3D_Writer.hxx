#ifndef QUELTU3D_U3D_WRITER_HXX
#define QUELTU3D_U3D_WRITER_HXX

#include <U3D_Export.hxx>

#include <Base_Writer.hxx>
#include <U3D_WriterParameters.hxx>

namespace quelt {

// Exports a model as a U3D file: Transfer converts the model, WriteFile writes the result.
//
// Transfer(model, filter), inherited from Base_Writer, answers false for an empty model, when the
// writer's progress status was cancelled before the conversion, or when the model has more occurrences
// than an export writes (TransferRefusal below gives the reason); it raises Base_Exception ("U3D export:
// the writing library did not create a scene") and std::bad_alloc, and passes on what the core raises
// while preparing the model.
//
// WriteFile(path) answers false when no Transfer has succeeded, or when the file cannot be written;
// when the system refused it, errno holds the system's reason (a target that exists and is not a regular
// file is refused with EISDIR or EPERM). It raises std::bad_alloc. It may be called again after it
// answered false. It moves the writer's progress status on as the file is encoded and written, one
// unit per block and per mesh face, and does not look at cancellation.
// Nothing here catches an exception: every one reaches the caller.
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
