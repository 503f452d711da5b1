#include <Base_FileContent.hxx>

#include <new>
#include <utility>

#include <sys/mman.h>

namespace quelt {

// The room is a private anonymous mapping of its own, its pages made at once: a file read once
// neither grows and trims the heap on every read nor takes a fault for every page it fills.
Base_FileContent::Base_FileContent(std::size_t size)
{
    if (size == 0) {
        return;
    }
    void* bytes = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (bytes == MAP_FAILED) {
        throw std::bad_alloc();
    }
    m_bytes = static_cast<char*>(bytes);
    m_size = size;
}

Base_FileContent::~Base_FileContent()
{
    if (m_bytes != nullptr) {
        ::munmap(m_bytes, m_size);
    }
}

Base_FileContent::Base_FileContent(Base_FileContent&& other) noexcept
    : m_bytes(std::exchange(other.m_bytes, nullptr)), m_size(std::exchange(other.m_size, 0))
{
}

Base_FileContent& Base_FileContent::operator=(Base_FileContent&& other) noexcept
{
    if (this != &other) {
        Base_FileContent old(std::move(*this));
        m_bytes = std::exchange(other.m_bytes, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

} // namespace quelt
