/*
 * Writes bytes to a C stdio file opened by wide-character path, and remembers the first failure.
 * Open must come before Write, Flush and Close, which otherwise answer IFX_E_FILE_NOT_OPEN. Once a
 * write or flush fails, later ones fail without touching the file, and Close reports the failure
 * too. After Close the object can open another file.
 */
#include "CIFXStdioWriteBuffer.hxx"

#include <IFXString.hxx>

#include "CIFXComponentFactories.hxx"

#include <new>

#ifndef _WIN32
namespace {

bool IsEscapedByte(wchar_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}

// The system's bytes of a path: UTF-8, except that the lone surrogates U+DC80..U+DCFF stand for the
// bytes 0x80..0xFF of a file name that is not valid UTF-8 and go back to those bytes.
IFXArray<char> NativePath(const wchar_t* path)
{
    IFXArray<char> bytes;
    const wchar_t* run = path;
    // Ordinary characters gather in a run that is converted when an escaped byte or the terminator
    // ends it. For example 'a', U+DCE9, 'b' becomes 61 E9 62, since 0xDCE9 - 0xDC00 = 0xE9.
    for (const wchar_t* c = path;; ++c) {
        if (*c == L'\0' || IsEscapedByte(*c)) {
            IFXString(run, static_cast<std::size_t>(c - run)).ToUTF8(bytes);
            if (*c == L'\0') {
                break;
            }
            bytes.push_back(static_cast<char>(*c - 0xDC00));
            run = c + 1;
        }
    }
    bytes.push_back('\0');
    return bytes;
}

} // namespace
#endif

CIFXStdioWriteBuffer::~CIFXStdioWriteBuffer()
{
    // The result of this close is lost; only an explicit Close tells the caller whether the last
    // buffered bytes were written.
    if (file) {
        std::fclose(file);
    }
}

IFXResult CIFXStdioWriteBuffer::QueryInterface(const IFXGUID& interfaceId, void** out)
{
    if (!out) {
        return IFX_E_INVALID_POINTER;
    }
    if (interfaceId == IID_IFXUnknown) {
        return Hand(static_cast<IFXUnknown*>(this), out);
    }
    if (interfaceId == IID_IFXWriteBuffer) {
        return Hand(static_cast<IFXWriteBuffer*>(this), out);
    }
    if (interfaceId == IID_IFXStdio) {
        return Hand(static_cast<IFXStdio*>(this), out);
    }
    *out = nullptr;
    return IFX_E_UNSUPPORTED;
}

IFXResult CIFXStdioWriteBuffer::Open(const wchar_t* path)
{
    if (!path) {
        return IFX_E_INVALID_POINTER;
    }
    if (file) {
        return IFX_E_FILE_ALREADY_OPEN;
    }
#ifdef _WIN32
    file = _wfopen(path, L"wb");
#else
    try {
        // The converted path is a temporary that lives until fopen returns. Running out of memory
        // while building it becomes a result code.
        file = std::fopen(NativePath(path).data(), "wb");
    } catch (const std::bad_alloc&) {
        return IFX_E_OUT_OF_MEMORY;
    }
#endif
    if (!file) {
        return IFX_E_FILE_OPEN;
    }
    failed = false;
    return IFX_OK;
}

IFXResult CIFXStdioWriteBuffer::Write(const void* bytes, std::size_t size)
{
    if (!file) {
        return IFX_E_FILE_NOT_OPEN;
    }
    // An empty write accepts a null pointer, yet still reports an earlier failure.
    if (size == 0) {
        return failed ? IFX_E_FILE_WRITE : IFX_OK;
    }
    if (!bytes) {
        return IFX_E_INVALID_POINTER;
    }
    if (!failed && std::fwrite(bytes, 1, size, file) != size) {
        failed = true;
    }
    return failed ? IFX_E_FILE_WRITE : IFX_OK;
}

IFXResult CIFXStdioWriteBuffer::Flush()
{
    if (!file) {
        return IFX_E_FILE_NOT_OPEN;
    }
    if (!failed && std::fflush(file) != 0) {
        failed = true;
    }
    return failed ? IFX_E_FILE_WRITE : IFX_OK;
}

IFXResult CIFXStdioWriteBuffer::Close()
{
    if (!file) {
        return IFX_E_FILE_NOT_OPEN;
    }
    const bool closeFailed = std::fclose(file) != 0;
    // The stream is gone after fclose even when that fails, so the pointer is cleared either way.
    file = nullptr;
    const bool anyFailure = closeFailed || failed;
    failed = false;
    return anyFailure ? IFX_E_FILE_CLOSE : IFX_OK;
}

IFXResult CIFXStdioWriteBuffer_Factory(const IFXGUID& interfaceId, void** out)
{
    return IFXCreateInstance<CIFXStdioWriteBuffer>(interfaceId, out);
}
