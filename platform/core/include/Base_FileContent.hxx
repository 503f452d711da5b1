#ifndef QUELTCORE_BASE_FILECONTENT_HXX
#define QUELTCORE_BASE_FILECONTENT_HXX

#include <cstddef>

namespace quelt {

// The bytes of a file, read into memory of its own: they stay as they were read whatever happens to
// the file afterwards. Movable, not copyable.
class Base_FileContent
{
public:
    Base_FileContent() = default;
    // Room for size bytes, not yet read; raises std::bad_alloc when there is none.
    explicit Base_FileContent(std::size_t size);
    ~Base_FileContent();
    Base_FileContent(Base_FileContent&& other) noexcept;
    Base_FileContent& operator=(Base_FileContent&& other) noexcept;
    Base_FileContent(const Base_FileContent&) = delete;
    Base_FileContent& operator=(const Base_FileContent&) = delete;

    const char* data() const noexcept { return m_bytes; }
    char* data() noexcept { return m_bytes; }
    std::size_t size() const noexcept { return m_size; }

private:
    char* m_bytes = nullptr;
    std::size_t m_size = 0;
};

} // namespace quelt

#endif
