#ifndef QUELTIFX_IFXSTDIO_HXX
#define QUELTIFX_IFXSTDIO_HXX

#include <IFXUnknown.hxx>

// The file side of a file write buffer.
class IFXStdio : public virtual IFXUnknown
{
public:
    // Creates or truncates the file and opens it for binary writing. IFX_E_FILE_OPEN when it
    // cannot be opened, IFX_E_FILE_ALREADY_OPEN while another file is open.
    virtual IFXResult Open(const wchar_t* path) = 0;
    // Closes the file: IFX_E_FILE_CLOSE when closing fails or an earlier write failed,
    // IFX_E_FILE_NOT_OPEN when no file is open. The file is closed in every case.
    virtual IFXResult Close() = 0;
};

#endif
