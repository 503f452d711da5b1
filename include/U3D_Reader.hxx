#ifndef QUELTU3D_U3D_READER_HXX
#define QUELTU3D_U3D_READER_HXX

#include <U3D_Export.hxx>

#include <Base_Reader.hxx>
#include <U3D_ReaderParameters.hxx>

namespace quelt {

// Imports a U3D file: ReadFile decodes it, Transfer adds its content to a model.
//
// ReadFile(path), inherited from Base_Reader, answers true when the file was decoded and is now kept,
// false for an empty file or a top-level block of a type without a decoder. It raises:
// - Base_Exception when the file cannot be read ("Cannot open \"PATH\" for reading: REASON", with the
//   system's reason, or "Cannot read \"PATH\": REASON");
// - BaseError_UnexpectedFormat ("Unexpected format: U3D") when the file does not begin with a U3D file
//   header block or its content is damaged;
// - BaseError_UnsupportedVersion ("Unsupported version: U3D 3rd edition (supported: U3D 1st edition)") for
//   a block type of the third edition;
// - std::bad_alloc.
// A ReadFile that answers false or raises keeps the file of the last successful one.
//
// Transfer(model) answers false when no ReadFile of this reader has succeeded; it raises std::bad_alloc
// and passes on what the core raises while merging the content and building the parts' meshes.
// Nothing here catches an exception: every one reaches the caller.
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
