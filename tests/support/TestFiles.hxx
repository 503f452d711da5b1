#ifndef QUELTU3D_TESTS_TESTFILES_HXX
#define QUELTU3D_TESTS_TESTFILES_HXX

// Where test files live and how they are read and written. The committed corpus is read in place;
// files a test makes for the library to import go under the input directory of the build tree;
// the output directory holds only files the library wrote.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quelt {
namespace testing {

using Bytes = std::vector<std::uint8_t>;

inline std::string CorpusPath(const std::string& name)
{
    return std::string(QUELTU3D_CORPUS_DIR) + "/" + name;
}

inline std::string InputPath(const std::string& name)
{
    return std::string(QUELTU3D_TEST_INPUT_DIR) + "/" + name;
}

inline std::string OutputPath(const std::string& name)
{
    return std::string(QUELTU3D_TEST_OUTPUT_DIR) + "/" + name;
}

// The bytes of a file; empty when it cannot be read.
inline Bytes LoadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline Bytes LoadCorpusFile(const std::string& name)
{
    return LoadFileBytes(CorpusPath(name));
}

// Writes the bytes as the whole file; false when it could not be written completely.
inline bool WriteFileBytes(const std::string& path, const void* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

inline bool WriteFileBytes(const std::string& path, const Bytes& bytes)
{
    return WriteFileBytes(path, bytes.data(), bytes.size());
}

inline bool WriteFileBytes(const std::string& path, const std::string& bytes)
{
    return WriteFileBytes(path, bytes.data(), bytes.size());
}

// Writes an import input under the input directory and returns its path (empty on failure).
inline std::string WriteInputFile(const std::string& name, const Bytes& bytes)
{
    const std::string path = InputPath(name);
    return WriteFileBytes(path, bytes) ? path : std::string();
}

inline std::string WriteInputFile(const std::string& name, const std::string& bytes)
{
    const std::string path = InputPath(name);
    return WriteFileBytes(path, bytes) ? path : std::string();
}

} // namespace testing
} // namespace quelt

#endif
