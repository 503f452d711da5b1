#ifndef QUELTU3D_U3DBASE_FILEREPLACEMENT_HXX
#define QUELTU3D_U3DBASE_FILEREPLACEMENT_HXX

#include <U3D_Export.hxx>

#include <Base_UTF16String.hxx>

#include <string>

#include <sys/types.h>

namespace quelt {
namespace internal {

// Writes a file so that the target name only ever shows a complete file: the content goes to a new
// temporary file in the target's directory, which Commit syncs and puts in the target's place. A
// replacement that is not committed drops its temporary file, so a failed write leaves no file
// under the target name and an existing target as it was.
//
// Where the file system allows, the temporary file has no name until Commit, so that a process
// killed while it writes leaves nothing behind; it is written through the process's descriptor
// link under /proc. A new target takes its name directly; an existing one is replaced by a rename
// from a fresh name beside it, so a process killed between those two calls leaves the complete file
// under that name. Elsewhere (no unnamed files on the file system, no /proc) the temporary file is
// named beside the target from the start, and a killed process leaves it.
//
// A new file gets the permission bits that the umask leaves of 0666, a replaced file keeps its own.
// A target that exists and is not a regular file (a directory, a FIFO, a device) is refused before
// anything is created, as is one whose status cannot be read (a name too long, a directory that
// cannot be searched). A symbolic link to a regular file is followed: the file it names is
// replaced and the link stays. A failing call leaves the system's reason in errno.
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

    // The path through which to write and close the temporary file, once Begin succeeded.
    Base_UTF16String WritePath() const { return Base_UTF16String(writePath); }

    // After the temporary file was written and closed without error: syncs it to the disk and
    // puts it under the target name. False (and the temporary file dropped) when that fails.
    bool Commit();

private:
    bool BeginUnnamed(const std::string& directory);
    bool BeginNamed();
    bool CommitUnnamed();
    bool CommitNamed();
    void Discard() noexcept;

    std::string targetPath;       // UTF-8
    std::string writePath;        // UTF-8; empty when there is no temporary file
    int unnamedDescriptor = -1;   // the unnamed temporary file, or -1 for a named one
    bool replacesFile = false;    // the target exists and its permission bits are kept
    mode_t replacedMode = 0;
};

} // namespace internal
} // namespace quelt

#endif
