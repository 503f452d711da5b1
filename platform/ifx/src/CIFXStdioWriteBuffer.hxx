#ifndef QUELTIFX_CIFXSTDIOWRITEBUFFER_HXX
#define QUELTIFX_CIFXSTDIOWRITEBUFFER_HXX

#include <IFXStdio.hxx>
#include <IFXWriteBuffer.hxx>

#include "CIFXComponentBase.hxx"

#include <cstdio>

// A write buffer on a C stdio file. Releasing the last reference closes a file still open.
class CIFXStdioWriteBuffer final : public CIFXComponentBase,
                                   public virtual IFXWriteBuffer,
                                   public virtual IFXStdio
{
public:
    ~CIFXStdioWriteBuffer() override;

    IFXResult QueryInterface(const IFXGUID& interfaceId, void** out) override;
    IFXResult Write(const void* bytes, std::size_t size) override;
    IFXResult Flush() override;
    IFXResult Open(const wchar_t* path) override;
    IFXResult Close() override;

private:
    std::FILE* file = nullptr;
    bool failed = false;
};

#endif
