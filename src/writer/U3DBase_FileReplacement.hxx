#ifndef QUELTU3D_U3DBASE_FILEREPLACEMENT_HXX
#define QUELTU3D_U3DBASE_FILEREPLACEMENT_HXX

#include <U3D_Export.hxx>

#include <Base_UTF16String.hxx>

#include <string>

namespace quelt {
namespace internal {

// Writes a file so that the target name only ever shows a complete file: the content goes to a new
// temporary file in the target's directory, which Commit syncs and renames over the target. A
// replacement that is not committed removes its temporary file, so a failed write leaves no file
// under the target name and an existing target as it was.
//
// A target that exists and is not a regular file (a directory, a FIFO, a device) is refused before
// anything is created, as is one whose status cannot be read (a name too long, a directory that
// cannot be searched). A symbolic link to a regular file is followed: the file it names is
// replaced and the link stays.
class QUELTU3D_EXPORT U3DBase_FileReplacement
{
public:
    U3DBase_FileReplacement() = default;
    ~U3DBase_FileReplacement();

    U3DBase_FileReplacement(const U3DBase_FileReplacement&) = delete;
    U3DBase_FileReplacement& operator=(const U3DBase_FileReplacement&) = delete;

    // Checks the target and creates the empty temporary file. False when the target is refused or
    // no temporary file could be created.
    bool Begin(const Base_UTF16String& target);

    // The temporary file to write and close, once Begin succeeded.
    Base_UTF16String TemporaryPath() const { return Base_UTF16String(temporaryPath); }

    // After the temporary file was written and closed without error: syncs it to the disk and
    // renames it over the target. False (and the temporary file removed) when either fails.
    bool Commit();

private:
    void Discard() noexcept;

    std::string targetPath;    // UTF-8
    std::string temporaryPath; // UTF-8; empty when there is no temporary file
};

} // namespace internal
} // namespace quelt

#endif
