#ifndef QUELTU3D_TESTS_TESTBLOCKBUILDER_HXX
#define QUELTU3D_TESTS_TESTBLOCKBUILDER_HXX

#include <IFXBitStreamEncoder.hxx>
#include <TestBlock.hxx>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quelt {
namespace testing {

// Writes the data of one block field by field with the bit-stream encoder, in the order in which
// a reader reads them: plain values (which go through Context8 once the coder is busy), strings,
// compressed values in a context and single symbols. A value the encoder cannot write (a string
// over 65535 bytes, a value outside its static context) throws std::invalid_argument, so that a
// test with a faulty layout fails loudly.
class TestBlockBuilder
{
public:
    TestBlockBuilder& U8(std::uint8_t value) { m_encoder.WriteU8(value); return *this; }
    TestBlockBuilder& U16(std::uint16_t value) { m_encoder.WriteU16(value); return *this; }
    TestBlockBuilder& U32(std::uint32_t value) { m_encoder.WriteU32(value); return *this; }
    TestBlockBuilder& I32(std::int32_t value) { m_encoder.WriteI32(value); return *this; }
    TestBlockBuilder& F32(float value) { m_encoder.WriteF32(value); return *this; }
    TestBlockBuilder& U64(std::uint64_t value) { m_encoder.WriteU64(value); return *this; }

    TestBlockBuilder& F32s(std::initializer_list<float> values)
    {
        for (float v : values) {
            m_encoder.WriteF32(v);
        }
        return *this;
    }

    template <typename Range>
    TestBlockBuilder& F32Range(const Range& values)
    {
        for (float v : values) {
            m_encoder.WriteF32(v);
        }
        return *this;
    }

    // A U16 byte count and the bytes.
    TestBlockBuilder& String(std::string_view text)
    {
        Check(m_encoder.WriteString(text), "string over 65535 bytes");
        return *this;
    }

    // Plain bytes, each read back as a U8.
    TestBlockBuilder& Bytes(const std::vector<std::uint8_t>& bytes)
    {
        for (std::uint8_t b : bytes) {
            m_encoder.WriteU8(b);
        }
        return *this;
    }

    TestBlockBuilder& Compressed32(std::uint32_t context, std::uint32_t value)
    {
        Check(m_encoder.WriteCompressedU32(context, value), "value outside its static context");
        return *this;
    }

    TestBlockBuilder& Compressed16(std::uint32_t context, std::uint16_t value)
    {
        Check(m_encoder.WriteCompressedU16(context, value), "value outside its static context");
        return *this;
    }

    TestBlockBuilder& Compressed8(std::uint32_t context, std::uint8_t value)
    {
        Check(m_encoder.WriteCompressedU8(context, value), "value outside its static context");
        return *this;
    }

    TestBlockBuilder& Symbol(std::uint32_t context, std::uint32_t symbol)
    {
        Check(m_encoder.WriteSymbol(context, symbol), "symbol without a code");
        return *this;
    }

    IFXBitStreamEncoder& Encoder() { return m_encoder; }

    // Ends the data (flushing the coder when a value was coded) and returns it without padding.
    // The builder starts a new, empty block afterwards.
    std::vector<std::uint8_t> Data()
    {
        std::size_t size = 0;
        std::vector<std::uint8_t> bytes = m_encoder.Finish(size);
        bytes.resize(size);
        return bytes;
    }

    TestBlock Build(std::uint32_t type)
    {
        TestBlock block;
        block.type = type;
        block.data = Data();
        return block;
    }

private:
    static void Check(bool written, const char* what)
    {
        if (!written) {
            throw std::invalid_argument(std::string("TestBlockBuilder: ") + what);
        }
    }

    IFXBitStreamEncoder m_encoder;
};

} // namespace testing
} // namespace quelt

#endif
