#ifndef QUELTCORE_BASE_FILECONTENT_HXX
#define QUELTCORE_BASE_FILECONTENT_HXX

#include <cstddef>
#include <memory>

namespace quelt {

// The bytes of a file, read into memory and owned here: they stay as they were read whatever
// happens to the file afterwards. Movable, not copyable.
class Base_FileContent
{
public:
    Base_FileContent() = default;
    explicit Base_FileContent(std::size_t size) : m_bytes(size == 0 ? nullptr : new char[size]), m_size(size) {}

    const char* data() const noexcept { return m_bytes.get(); }
    char* data() noexcept { return m_bytes.get(); }
    std::size_t size() const noexcept { return m_size; }

private:
    std::unique_ptr<char[]> m_bytes;
    std::size_t m_size = 0;
};

} // namespace quelt

#endif
