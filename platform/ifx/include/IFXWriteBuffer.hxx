#ifndef QUELTIFX_IFXWRITEBUFFER_HXX
#define QUELTIFX_IFXWRITEBUFFER_HXX

#include <IFXUnknown.hxx>

#include <cstddef>

// A sink of bytes. Once a write has failed, every later write and the flush fail as well.
class IFXWriteBuffer : public virtual IFXUnknown
{
public:
    virtual IFXResult Write(const void* bytes, std::size_t size) = 0;
    // Pushes buffered bytes to their destination, so that a full disk shows here.
    virtual IFXResult Flush() = 0;
};

#endif
