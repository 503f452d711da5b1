#include <U3DRM_Decompressor.hxx>

#include <algorithm>
#include <cstring>

namespace quelt {
namespace internal {

namespace {

// Bit-reversed values of every byte, built at compile time from the reversed nibbles.
struct ReversedBytes
{
    std::uint8_t value[256];

    constexpr ReversedBytes() : value()
    {
        constexpr std::uint8_t nibble[16] = {0x0, 0x8, 0x4, 0xC, 0x2, 0xA, 0x6, 0xE,
                                             0x1, 0x9, 0x5, 0xD, 0x3, 0xB, 0x7, 0xF};
        for (unsigned i = 0; i < 256; ++i) {
            value[i] = std::uint8_t((nibble[i & 0xF] << 4) | nibble[i >> 4]);
        }
    }
};

constexpr ReversedBytes theReversedBytes;

inline std::uint32_t Reverse8(std::uint32_t byte) noexcept
{
    return theReversedBytes.value[byte & 0xFF];
}

inline std::uint32_t Reverse16(std::uint32_t bits) noexcept
{
    return (Reverse8(bits) << 8) | Reverse8(bits >> 8);
}

inline std::uint32_t LowBits(std::uint64_t bits, unsigned count) noexcept
{
    return count >= 32 ? std::uint32_t(bits) : std::uint32_t(bits) & ((1u << count) - 1u);
}

// Number of equal leading bits of two 16-bit values (16 when they are equal).
inline unsigned EqualLeadingBits(std::uint32_t a, std::uint32_t b) noexcept
{
    const std::uint32_t difference = (a ^ b) & 0xFFFF;
    return difference == 0 ? 16u : unsigned(__builtin_clz(difference)) - 16u;
}

} // namespace

void U3DRM_Decompressor::SetData(Base_ByteView data)
{
    const std::size_t size = data.Size();
    const std::size_t wordCount = (size + 3) / 4;
    m_words.resize(wordCount);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    if (size != 0) {
        m_words.back() = 0;
        std::memcpy(m_words.data(), data.begin, size);
    }
#else
    const auto loadLittleEndianWord = [](const std::uint8_t* bytes, std::size_t count) {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < count; ++i) {
            word |= std::uint32_t(bytes[i]) << (8 * i);
        }
        return word;
    };
    for (std::size_t i = 0; i < wordCount; ++i) {
        const std::size_t offset = 4 * i;
        m_words[i] = loadLittleEndianWord(data.begin + offset, std::min<std::size_t>(4, size - offset));
    }
#endif

    m_wordIndex = 0;
    m_bitOffset = 0;
    m_currentWord = wordCount > 0 ? m_words[0] : 0;
    m_nextWord = wordCount > 1 ? m_words[1] : 0;
    m_code = 0;
    m_underflow = 0;
    m_high = 0xFFFF;
    m_low = 0;

    m_histograms.clear();
    m_contextSlots.fill(0);
}

// ---------------------------------------------------------------------------------------------
// Bit access

std::uint32_t U3DRM_Decompressor::PeekRawBits(unsigned count) const noexcept
{
    if (m_bitOffset >= 32) {
        return 0; // past the end of the last word
    }
    const std::uint64_t pair = (std::uint64_t(m_nextWord) << 32) | m_currentWord;
    return LowBits(pair >> m_bitOffset, count);
}

std::uint32_t U3DRM_Decompressor::PeekRawBitsAt(std::uint64_t position, unsigned count) const noexcept
{
    const std::uint64_t index = position >> 5;
    const std::size_t wordCount = m_words.size();
    if (index >= wordCount) {
        return 0;
    }
    const std::uint64_t low = m_words[index];
    const std::uint64_t high = index + 1 < wordCount ? m_words[index + 1] : 0;
    return LowBits(((high << 32) | low) >> (position & 31), count);
}

void U3DRM_Decompressor::SkipBits(std::uint64_t count) noexcept
{
    m_bitOffset += count;
    AdvanceToNextWord();
}

void U3DRM_Decompressor::AdvanceToNextWord() noexcept
{
    if (m_bitOffset < 32) {
        return;
    }
    const std::size_t wordCount = m_words.size();
    if (m_wordIndex + 1 >= wordCount) {
        return; // the last word keeps counting; its bits past 31 read as 0
    }
    const std::uint64_t steps = std::min<std::uint64_t>(m_bitOffset / 32, wordCount - 1 - m_wordIndex);
    m_wordIndex += steps;
    m_bitOffset -= 32 * steps;
    m_currentWord = m_words[m_wordIndex];
    m_nextWord = m_wordIndex + 1 < wordCount ? m_words[m_wordIndex + 1] : 0;
}

// ---------------------------------------------------------------------------------------------
// Plain values

std::uint32_t U3DRM_Decompressor::ReadPlainByte()
{
    if (IsCoderInInitialState()) {
        const std::uint32_t byte = PeekRawBits(8);
        SkipBits(8);
        return byte;
    }
    std::uint32_t symbol = 0;
    ReadSymbol(symbol, Context8);
    return Reverse8(symbol - 1);
}

std::uint32_t U3DRM_Decompressor::ReadPlainValue(unsigned byteCount)
{
    if (IsCoderInInitialState()) {
        // Raw bytes leave the coder untouched, so the whole value is one field.
        const unsigned bitCount = 8 * byteCount;
        const std::uint32_t value = PeekRawBits(bitCount);
        SkipBits(bitCount);
        return value;
    }
    std::uint32_t value = 0;
    for (unsigned i = 0; i < byteCount; ++i) {
        value |= ReadPlainByte() << (8 * i);
    }
    return value;
}

void U3DRM_Decompressor::Read(std::uint8_t& value)
{
    value = std::uint8_t(ReadPlainValue(1));
}

void U3DRM_Decompressor::Read(std::uint16_t& value)
{
    value = std::uint16_t(ReadPlainValue(2));
}

void U3DRM_Decompressor::Read(std::int32_t& value)
{
    value = std::int32_t(ReadPlainValue(4));
}

void U3DRM_Decompressor::Read(std::uint32_t& value)
{
    value = ReadPlainValue(4);
}

void U3DRM_Decompressor::Read(float& value)
{
    const std::uint32_t bits = ReadPlainValue(4);
    std::memcpy(&value, &bits, sizeof value);
}

void U3DRM_Decompressor::Read(std::uint64_t& value)
{
    const std::uint64_t low = ReadPlainValue(4);
    const std::uint64_t high = ReadPlainValue(4);
    value = (high << 32) | low;
}

void U3DRM_Decompressor::ReadString(Base_String& value, std::uint16_t length)
{
    if (length == 0) {
        return;
    }
    value.reserve(value.size() + length);
    for (std::uint16_t i = 0; i < length; ++i) {
        value.push_back(char(ReadPlainByte()));
    }
}

void U3DRM_Decompressor::ReadContext8Symbol(std::uint32_t& value)
{
    value = ReadPlainByte();
}

// ---------------------------------------------------------------------------------------------
// Compressed values

std::uint32_t U3DRM_Decompressor::ReadCompressedValue(std::uint32_t context, unsigned byteCount)
{
    if (context == ContextZero || context > StaticContextLast) {
        return ReadPlainValue(byteCount);
    }
    std::uint32_t symbol = 0;
    ReadSymbol(symbol, context);
    if (symbol != EscapeSymbol) {
        return symbol - 1;
    }
    const std::uint32_t value = ReadPlainValue(byteCount);
    UpdateHistogram(value + 1, context);
    return value;
}

void U3DRM_Decompressor::ReadCompressed(std::uint32_t& value, std::uint32_t context)
{
    value = ReadCompressedValue(context, 4);
}

void U3DRM_Decompressor::ReadCompressed(std::uint16_t& value, std::uint32_t context)
{
    value = std::uint16_t(ReadCompressedValue(context, 2));
}

void U3DRM_Decompressor::ReadCompressed(std::uint8_t& value, std::uint32_t context)
{
    value = std::uint8_t(ReadCompressedValue(context, 1));
}

// ---------------------------------------------------------------------------------------------
// Arithmetic decoder

std::uint32_t U3DRM_Decompressor::PeekCode() const noexcept
{
    // Bit 15 is the bit at the position; bits 14 to 0 follow after the pending underflow bits,
    // the first of them the most significant.
    if (m_underflow == 0) {
        return Reverse16(PeekRawBits(16));
    }
    const std::uint32_t first = PeekRawBits(1);
    const std::uint32_t rest = PeekRawBitsAt(BitPosition() + 1 + m_underflow, 15);
    return (first << 15) | (Reverse16(rest) >> 1);
}

void U3DRM_Decompressor::ReadSymbol(std::uint32_t& symbol, std::uint32_t context)
{
    std::uint32_t total = 0;
    const Histogram* histogram = nullptr;
    if (context == ContextZero) {
        total = 256;
    } else if (context <= DynamicContextLast) {
        histogram = FindHistogram(context);
        if (histogram == nullptr) {
            // A context without a model holds the escape alone: its interval is the whole
            // interval, so it costs no bits.
            symbol = EscapeSymbol;
            UpdateHistogram(EscapeSymbol, context);
            return;
        }
        total = histogram->cumulative[0];
    } else if (context <= StaticContextLast && context != StaticContextBase) {
        total = context - StaticContextBase;
    } else {
        // The empty context 1024 and the plain contexts past the last static one carry no
        // coded symbol.
        symbol = context == StaticContextBase ? 1 : 0;
        return;
    }

    m_code = PeekCode();
    const std::uint32_t range = m_high + 1 - m_low;
    const std::uint32_t codeCum = ((m_code + 1 - m_low) * total - 1) / range;

    std::uint32_t symCum = codeCum;
    std::uint32_t symFreq = 1;
    if (histogram == nullptr) {
        symbol = codeCum + 1;
    } else {
        symbol = FindDynamicSymbol(*histogram, codeCum);
        symCum = total - histogram->cumulative[symbol];
        symFreq = histogram->counts[symbol];
    }

    const std::uint32_t newHigh = m_low - 1 + ((symCum + symFreq) * range) / total;
    const std::uint32_t newLow = m_low + (symCum * range) / total;
    if (histogram != nullptr) {
        UpdateHistogram(symbol, context);
    }
    Renormalise(newLow, newHigh);
}

std::uint32_t U3DRM_Decompressor::FindDynamicSymbol(const Histogram& histogram,
                                                    std::uint32_t codeCum) const noexcept
{
    // The symbol is the largest s whose cumulative frequency (total - cumulative[s]) does not
    // exceed codeCum; cumulative is non-increasing, so this is a partition point.
    const std::uint32_t threshold = std::uint32_t(histogram.cumulative[0]) - codeCum;
    const std::uint16_t* begin = histogram.cumulative.data();
    const std::uint16_t* end = begin + histogram.cumulative.size();
    const std::uint16_t* first = std::partition_point(
        begin + 1, end, [threshold](std::uint16_t cumulative) { return cumulative >= threshold; });
    return std::uint32_t(first - begin) - 1;
}

void U3DRM_Decompressor::Renormalise(std::uint32_t newLow, std::uint32_t newHigh) noexcept
{
    newLow &= 0xFFFF;
    newHigh &= 0xFFFF;
    std::uint64_t advance = 0;
    const unsigned settled = EqualLeadingBits(newLow, newHigh);
    if (settled > 0) {
        newLow = (newLow << settled) & 0xFFFF;
        newHigh = ((newHigh << settled) | ((1u << settled) - 1u)) & 0xFFFF;
        advance = settled + m_underflow;
        m_underflow = 0;
    }
    // The interval straddles the middle: drop its second bit and remember the pending bit.
    while ((newLow & 0x4000) != 0 && (newHigh & 0x4000) == 0) {
        newLow = (newLow & 0x3FFF) << 1;
        newHigh = ((newHigh & 0x3FFF) << 1) | 0x8001;
        ++m_underflow;
    }
    if (advance > 0) {
        SkipBits(advance);
    }
    m_low = newLow;
    m_high = newHigh;
}

// ---------------------------------------------------------------------------------------------
// Dynamic contexts

const U3DRM_Decompressor::Histogram* U3DRM_Decompressor::FindHistogram(std::uint32_t context) const noexcept
{
    if (!IsDynamic(context)) {
        return nullptr;
    }
    const std::uint16_t slot = m_contextSlots[context];
    return slot == 0 ? nullptr : &m_histograms[slot - 1];
}

U3DRM_Decompressor::Histogram* U3DRM_Decompressor::FindMutableHistogram(std::uint32_t context) noexcept
{
    return const_cast<Histogram*>(static_cast<const U3DRM_Decompressor*>(this)->FindHistogram(context));
}

U3DRM_Decompressor::Histogram& U3DRM_Decompressor::ProvideHistogram(std::uint32_t context)
{
    if (Histogram* histogram = FindMutableHistogram(context)) {
        return *histogram;
    }
    m_histograms.emplace_back();
    m_contextSlots[context] = std::uint16_t(m_histograms.size());
    return m_histograms.back();
}

void U3DRM_Decompressor::UpdateHistogram(std::uint32_t symbol, std::uint32_t context)
{
    if (!IsDynamic(context) || symbol > MaxRecordedSymbol) {
        return;
    }
    const bool isNew = FindHistogram(context) == nullptr;
    Histogram& histogram = ProvideHistogram(context);
    if (isNew || histogram.counts.size() <= symbol) {
        const std::size_t length = std::size_t(symbol) + HistogramGrowth;
        histogram.counts.resize(length, 0);
        histogram.cumulative.resize(length, 0);
        if (isNew) {
            histogram.counts[0] = 1;
            histogram.cumulative[0] = 1;
        }
    }

    std::uint16_t* counts = histogram.counts.data();
    std::uint16_t* cumulative = histogram.cumulative.data();
    if (cumulative[0] >= HistogramLimit) {
        std::uint16_t sum = 0;
        for (std::size_t i = histogram.counts.size(); i-- > 0;) {
            counts[i] = std::uint16_t(counts[i] >> 1);
            sum = std::uint16_t(sum + counts[i]);
            cumulative[i] = sum;
        }
        ++counts[0];
        ++cumulative[0];
    }

    ++counts[symbol];
    for (std::uint32_t i = 0; i <= symbol; ++i) {
        ++cumulative[i];
    }
}

} // namespace internal
} // namespace quelt
