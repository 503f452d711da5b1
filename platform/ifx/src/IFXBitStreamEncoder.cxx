#include <IFXBitStreamEncoder.hxx>

#include <Base_Bits.hxx>

#include <algorithm>
#include <cstring>

namespace {

struct ReversedBytes
{
    std::uint8_t value[256];

    constexpr ReversedBytes() : value()
    {
        for (unsigned i = 0; i < 256; ++i) {
            unsigned reversed = 0;
            for (unsigned bit = 0; bit < 8; ++bit) {
                reversed |= ((i >> bit) & 1u) << (7 - bit);
            }
            value[i] = std::uint8_t(reversed);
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

inline unsigned EqualLeadingBits(std::uint32_t a, std::uint32_t b) noexcept
{
    // The marker bit below the 16 compared bits ends the count at 16 for equal values.
    return unsigned(quelt::Base_Bits::CountLeadingZeros32(((a ^ b) << 16) | 0x8000u));
}

} // namespace

IFXBitStreamEncoder::IFXBitStreamEncoder() = default;

void IFXBitStreamEncoder::Reset()
{
    m_byteCount = 0;
    m_bitBuffer = 0;
    m_bufferedBits = 0;
    m_low = 0;
    m_high = 0xFFFF;
    m_pending = 0;
    m_hasCodedSymbols = false;
    m_histograms.clear();
    m_contextSlots.fill(0);
}

void IFXBitStreamEncoder::Reserve(std::size_t byteCount)
{
    if (m_bytes.size() < byteCount) {
        m_bytes.resize(byteCount);
    }
}

// ---------------------------------------------------------------------------------------------
// Bit sink

void IFXBitStreamEncoder::PutBits(std::uint32_t bits, unsigned count)
{
    // bits holds no bit at or above count, and count is at most 32: with fewer than 32 bits
    // buffered the field fits the 64-bit buffer whole.
    m_bitBuffer |= std::uint64_t(bits) << m_bufferedBits;
    m_bufferedBits += count;
    if (m_bufferedBits >= 32) {
        if (m_byteCount + 4 > m_bytes.size()) [[unlikely]] {
            GrowBytes();
        }
        const std::uint32_t word = std::uint32_t(m_bitBuffer);
        const std::uint8_t out[4] = {std::uint8_t(word), std::uint8_t(word >> 8), std::uint8_t(word >> 16),
                                     std::uint8_t(word >> 24)};
        std::memcpy(m_bytes.data() + m_byteCount, out, 4);
        m_byteCount += 4;
        m_bitBuffer >>= 32;
        m_bufferedBits -= 32;
    }
}

void IFXBitStreamEncoder::GrowBytes()
{
    m_bytes.resize(std::max<std::size_t>(64, 2 * m_bytes.size()));
}

void IFXBitStreamEncoder::PutRepeatedBit(std::uint32_t bit, std::uint64_t count)
{
    const std::uint32_t pattern = bit != 0 ? 0xFFFFFFFFu : 0u;
    for (; count >= 32; count -= 32) {
        PutBits(pattern, 32);
    }
    if (count > 0) {
        PutBits(pattern >> (32 - count), unsigned(count));
    }
}

// ---------------------------------------------------------------------------------------------
// Plain values

void IFXBitStreamEncoder::WritePlainByte(std::uint32_t byte)
{
    EncodeBytes(byte, 1);
}

void IFXBitStreamEncoder::WritePlainValue(std::uint32_t value, unsigned byteCount)
{
    if (IsCoderInInitialState()) {
        // Raw bytes leave the coder untouched, so the whole value goes out as one field.
        PutBits(byteCount == 4 ? value : value & ((1u << (8 * byteCount)) - 1u), 8 * byteCount);
        return;
    }
    EncodeBytes(value, byteCount);
}

void IFXBitStreamEncoder::WriteU8(std::uint8_t value)
{
    WritePlainValue(value, 1);
}

void IFXBitStreamEncoder::WriteU16(std::uint16_t value)
{
    WritePlainValue(value, 2);
}

void IFXBitStreamEncoder::WriteU32(std::uint32_t value)
{
    WritePlainValue(value, 4);
}

void IFXBitStreamEncoder::WriteI32(std::int32_t value)
{
    WritePlainValue(std::uint32_t(value), 4);
}

void IFXBitStreamEncoder::WriteF32(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    WritePlainValue(bits, 4);
}

void IFXBitStreamEncoder::WriteU64(std::uint64_t value)
{
    WritePlainValue(std::uint32_t(value), 4);
    WritePlainValue(std::uint32_t(value >> 32), 4);
}

bool IFXBitStreamEncoder::WriteString(std::string_view bytes)
{
    if (bytes.size() > MaxStringLength) {
        return false;
    }
    WriteU16(std::uint16_t(bytes.size()));
    for (const char c : bytes) {
        WritePlainByte(std::uint8_t(c));
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Compressed values and symbols

bool IFXBitStreamEncoder::WriteCompressedValue(std::uint32_t context, std::uint32_t value, unsigned byteCount)
{
    if (context == ContextZero || context > StaticContextLast) {
        WritePlainValue(value, byteCount);
        return true;
    }
    if (context >= StaticContextBase) {
        const std::uint32_t total = context - StaticContextBase;
        if (value >= total) {
            return false;
        }
        EncodeStatic(value + 1, total);
        return true;
    }
    const std::uint32_t symbol = value + 1; // 0xFFFFFFFF wraps to the escape
    if (symbol != EscapeSymbol && HoldsSymbol(context, symbol)) {
        EncodeDynamic(context, symbol);
        return true;
    }
    EncodeDynamic(context, EscapeSymbol);
    WritePlainValue(value, byteCount);
    UpdateHistogram(symbol, context);
    return true;
}

bool IFXBitStreamEncoder::WriteCompressedU32(std::uint32_t context, std::uint32_t value)
{
    return WriteCompressedValue(context, value, 4);
}

bool IFXBitStreamEncoder::WriteCompressedU16(std::uint32_t context, std::uint16_t value)
{
    return WriteCompressedValue(context, value, 2);
}

bool IFXBitStreamEncoder::WriteCompressedU8(std::uint32_t context, std::uint8_t value)
{
    return WriteCompressedValue(context, value, 1);
}

bool IFXBitStreamEncoder::WriteSymbol(std::uint32_t context, std::uint32_t symbol)
{
    if (IsDynamic(context)) {
        if (symbol != EscapeSymbol && !HoldsSymbol(context, symbol)) {
            return false;
        }
        EncodeDynamic(context, symbol);
        return true;
    }
    std::uint32_t total = 256;
    if (context != ContextZero) {
        if (context <= StaticContextBase || context > StaticContextLast) {
            return false;
        }
        total = context - StaticContextBase;
    }
    if (symbol < 1 || symbol > total) {
        return false;
    }
    EncodeStatic(symbol, total);
    return true;
}

void IFXBitStreamEncoder::EncodeStatic(std::uint32_t symbol, std::uint32_t total)
{
    const Reciprocal& reciprocal = ReciprocalOf(total);
    const std::uint32_t range = m_high - m_low + 1;
    const std::uint64_t scaledLow = std::uint64_t(symbol - 1) * range * reciprocal.multiplier;
    const std::uint64_t scaledHigh = scaledLow + std::uint64_t(range) * reciprocal.multiplier;
    PutInterval(m_low + std::uint32_t(scaledLow >> reciprocal.shift),
                m_low + std::uint32_t(scaledHigh >> reciprocal.shift) - 1);
}

const IFXBitStreamEncoder::Reciprocal& IFXBitStreamEncoder::ReciprocalOf(std::uint32_t divisor) noexcept
{
    // Dividends stay below 2^30 (a count below 16383 times a range of at most 65536), so a
    // multiplier m = floor(2^(30 + l) / d) + 1 with l = ceil(log2 d), below 2^31, gives the exact
    // quotient (x * m) >> (30 + l) without overflowing 64 bits.
    Reciprocal& reciprocal = m_reciprocals[divisor % m_reciprocals.size()];
    if (reciprocal.divisor != divisor) {
        const unsigned l = divisor <= 1 ? 0u : 32u - unsigned(quelt::Base_Bits::CountLeadingZeros32(divisor - 1));
        reciprocal.divisor = divisor;
        reciprocal.shift = 30 + l;
        reciprocal.multiplier = ((std::uint64_t(1) << reciprocal.shift) / divisor) + 1;
    }
    return reciprocal;
}

void IFXBitStreamEncoder::EncodeDynamic(std::uint32_t context, std::uint32_t symbol)
{
    std::uint32_t below = 0;
    std::uint32_t frequency = 1;
    std::uint32_t total = 1;
    if (const Histogram* histogram = FindHistogram(context)) {
        total = histogram->total;
        below = histogram->CumulativeFrequency(symbol);
        frequency = histogram->Count(symbol);
    }
    UpdateHistogram(symbol, context);
    EncodeInterval(below, frequency, total);
}

void IFXBitStreamEncoder::EncodeInterval(std::uint32_t below, std::uint32_t frequency, std::uint32_t total)
{
    const std::uint32_t range = m_high - m_low + 1;
    PutInterval(m_low + (below * range) / total, m_low + ((below + frequency) * range) / total - 1);
}

void IFXBitStreamEncoder::PutInterval(std::uint32_t newLow, std::uint32_t newHigh)
{
    m_hasCodedSymbols = true;
    Coder coder = LoadCoder();
    Narrow(coder, newLow, newHigh);
    if (coder.buffered >= 32) {
        PutWord(coder);
    }
    StoreCoder(coder);
}

inline void IFXBitStreamEncoder::PutWord(Coder& coder)
{
    if (m_byteCount + 4 > m_bytes.size()) [[unlikely]] {
        GrowBytes();
    }
    const std::uint32_t word = std::uint32_t(coder.buffer);
    const std::uint8_t out[4] = {std::uint8_t(word), std::uint8_t(word >> 8), std::uint8_t(word >> 16),
                                 std::uint8_t(word >> 24)};
    std::memcpy(m_bytes.data() + m_byteCount, out, 4);
    m_byteCount += 4;
    coder.buffer >>= 32;
    coder.buffered -= 32;
}

// Narrows the interval to [newLow, newHigh] (16-bit bounds, newLow <= newHigh) and puts the bits it
// settles into the coder's buffer. With fewer than 32 bits buffered before, there are fewer than 64
// after; the caller stores the whole words.
inline void IFXBitStreamEncoder::Narrow(Coder& coder, std::uint32_t newLow, std::uint32_t newHigh)
{
    newLow &= 0xFFFF;
    newHigh &= 0xFFFF;

    const unsigned settled = EqualLeadingBits(newLow, newHigh);
    if (settled > 0) {
        // The settled bits leave most significant first; the pending underflow bits follow the
        // first of them as its complement. Up to 16 pending bits go out with them as one field.
        const std::uint32_t reversed = Reverse16(newHigh) & ((1u << settled) - 1u); // in output order
        if (coder.pending <= 16) [[likely]] {
            const unsigned pending = unsigned(coder.pending);
            const std::uint32_t first = reversed & 1u;
            const std::uint32_t run = (first - 1u) & ((1u << pending) - 1u);
            const std::uint32_t field = first | (run << 1) | ((reversed >> 1) << (pending + 1));
            coder.buffer |= std::uint64_t(field) << coder.buffered;
            coder.buffered += settled + pending;
        } else {
            coder = PutLongRun(coder, reversed, settled);
        }
        coder.pending = 0;
        newLow = (newLow << settled) & 0xFFFF;
        newHigh = ((newHigh << settled) | ((1u << settled) - 1u)) & 0xFFFF;
    }
    // While the interval straddles the middle (low 01..., high 10...), drop the second bit of
    // both bounds and defer one bit. The steps taken are the leading run of bits, from bit 14
    // down, that are 1 in low and 0 in high.
    const std::uint32_t straddling = (newLow & ~newHigh) << 17; // bit 14 at bit 31
    const unsigned underflow = unsigned(quelt::Base_Bits::CountLeadingZeros32(~straddling));
    coder.low = (newLow << underflow) & 0x7FFF;
    coder.high = ((newHigh << underflow) & 0x7FFF) | ((1u << underflow) - 1u) | 0x8000;
    coder.pending += underflow;
}

IFXBitStreamEncoder::Coder IFXBitStreamEncoder::PutLongRun(Coder coder, std::uint32_t settledBits, unsigned settled)
{
    // The first settled bit, more than 16 pending bits, then the other settled bits.
    StoreCoder(coder);
    const std::uint32_t first = settledBits & 1u;
    PutBits(first, 1);
    PutRepeatedBit(first ^ 1u, coder.pending);
    PutBits(settledBits >> 1, settled - 1);
    coder.buffer = m_bitBuffer;
    coder.buffered = m_bufferedBits;
    return coder;
}

void IFXBitStreamEncoder::EncodeBytes(std::uint32_t value, unsigned byteCount)
{
    // Each byte is a Context8 symbol once the coder has left its initial state, and its raw bits
    // before; with a total of 256 the scalings by the total are shifts. The coder stays in
    // registers for the whole value.
    Coder coder = LoadCoder();
    for (unsigned i = 0; i < byteCount; ++i, value >>= 8) {
        // One test of the three fields, in registers: written as a chain of comparisons, the first two
        // are merged into one wide load of the coder spilled to memory, which stalls every byte.
        if ((coder.low | (coder.high ^ 0xFFFFu) | coder.pending) == 0) {
            coder.buffer |= std::uint64_t(value & 0xFF) << coder.buffered;
            coder.buffered += 8;
        } else {
            const std::uint32_t range = coder.high - coder.low + 1;
            const std::uint32_t scaledLow = Reverse8(value) * range;
            m_hasCodedSymbols = true;
            Narrow(coder, coder.low + (scaledLow >> 8), coder.low + ((scaledLow + range) >> 8) - 1);
        }
        if (coder.buffered >= 32) {
            PutWord(coder);
        }
    }
    StoreCoder(coder);
}

// ---------------------------------------------------------------------------------------------
// Dynamic contexts

const IFXBitStreamEncoder::Histogram* IFXBitStreamEncoder::FindHistogram(std::uint32_t context) const noexcept
{
    if (!IsDynamic(context)) {
        return nullptr;
    }
    const std::uint16_t slot = m_contextSlots[context];
    return slot == 0 ? nullptr : &m_histograms[slot - 1];
}

bool IFXBitStreamEncoder::HoldsSymbol(std::uint32_t context, std::uint32_t symbol) const noexcept
{
    const Histogram* histogram = FindHistogram(context);
    return histogram != nullptr && histogram->Count(symbol) > 0;
}

void IFXBitStreamEncoder::UpdateHistogram(std::uint32_t symbol, std::uint32_t context)
{
    if (!IsDynamic(context) || symbol > MaxRecordedSymbol) {
        return;
    }
    if (m_contextSlots[context] == 0) {
        // A new context holds the escape alone, with a count of 1.
        m_histograms.emplace_back();
        m_contextSlots[context] = std::uint16_t(m_histograms.size());
        m_histograms.back().Start(symbol + HistogramGrowth);
    }
    Histogram& histogram = m_histograms[m_contextSlots[context] - 1];
    if (histogram.length <= symbol) {
        histogram.Grow(symbol + HistogramGrowth);
    }
    if (histogram.total >= HistogramLimit) {
        histogram.Halve();
    }
    histogram.Add(symbol);
}

namespace {

constexpr std::uint32_t MaxHistogramLength = IFXBitStreamEncoder::MaxRecordedSymbol + IFXBitStreamEncoder::HistogramGrowth;

inline std::uint32_t LowestBit(std::uint32_t i) noexcept
{
    return i & (0u - i);
}

} // namespace

std::uint32_t IFXBitStreamEncoder::Histogram::CumulativeFrequency(std::uint32_t symbol) const noexcept
{
    if (symbol >= length) {
        return total;
    }
    std::uint32_t sum = 0;
    for (std::uint32_t i = symbol; i != 0; i -= LowestBit(i)) {
        sum += tree[i - 1];
    }
    return sum;
}

void IFXBitStreamEncoder::Histogram::Start(std::uint32_t tableLength)
{
    counts.assign(tableLength, 0);
    counts[0] = 1;
    tree.resize(tableLength);
    length = tableLength;
    Rebuild();
}

void IFXBitStreamEncoder::Histogram::Grow(std::uint32_t tableLength)
{
    // The capacity at least doubles, so that rising symbols rebuild the tree a few times only.
    const std::uint32_t capacity = std::uint32_t(counts.size());
    if (tableLength > capacity) {
        const std::uint32_t grown = std::max(tableLength, std::min(2 * capacity, MaxHistogramLength));
        counts.resize(grown, 0);
        tree.resize(grown);
        Rebuild();
    }
    length = tableLength;
}

void IFXBitStreamEncoder::Histogram::Add(std::uint32_t symbol) noexcept
{
    ++counts[symbol];
    ++total;
    const std::uint32_t capacity = std::uint32_t(counts.size());
    for (std::uint32_t i = symbol + 1; i <= capacity; i += LowestBit(i)) {
        ++tree[i - 1];
    }
}

void IFXBitStreamEncoder::Histogram::Halve() noexcept
{
    for (std::uint32_t i = 0; i < length; ++i) {
        counts[i] = std::uint16_t(counts[i] >> 1);
    }
    ++counts[0];
    Rebuild();
}

void IFXBitStreamEncoder::Histogram::Rebuild() noexcept
{
    // Each node adds itself to its parent once it is complete, which it is when it is reached.
    const std::uint32_t capacity = std::uint32_t(counts.size());
    std::fill(tree.begin(), tree.end(), std::uint16_t(0));
    std::uint32_t sum = 0;
    for (std::uint32_t i = 1; i <= capacity; ++i) {
        sum += counts[i - 1];
        tree[i - 1] = std::uint16_t(tree[i - 1] + counts[i - 1]);
        const std::uint32_t parent = i + LowestBit(i);
        if (parent <= capacity) {
            tree[parent - 1] = std::uint16_t(tree[parent - 1] + tree[i - 1]);
        }
    }
    total = sum;
}

// ---------------------------------------------------------------------------------------------
// End of block

void IFXBitStreamEncoder::FlushCoder()
{
    // Emitting low exactly makes every later 16-bit code window fall inside every interval.
    const std::uint32_t first = m_low >> 15;
    PutBits(first, 1);
    PutRepeatedBit(first ^ 1u, m_pending);
    m_pending = 0;
    PutBits(Reverse16(m_low) >> 1, 15);
}

std::vector<std::uint8_t> IFXBitStreamEncoder::Finish(std::size_t& dataSize)
{
    std::uint64_t usedBits = BitCount();
    if (m_hasCodedSymbols) {
        // Room after the flushed bits as other writers leave it: one more zero bit when bit 14 of
        // the final low is set, then 48 zero bits.
        const std::uint64_t tail = ((m_low >> 14) & 1u) + 48;
        FlushCoder();
        usedBits = BitCount() + tail;
    }
    dataSize = std::size_t((usedBits + 7) / 8);

    // The padded size holds every whole byte put so far and the bits still buffered. The buffer
    // itself is handed over, unless its room far exceeds the block (after a generous Reserve):
    // then the block is copied out so that the caller does not keep the unused room.
    const std::size_t paddedSize = (dataSize + 3) & ~std::size_t(3);
    std::vector<std::uint8_t> data;
    if (m_bytes.capacity() <= 2 * paddedSize + 64) {
        data = std::move(m_bytes);
        m_bytes = std::vector<std::uint8_t>();
        data.resize(paddedSize);
    } else {
        data.assign(m_bytes.begin(), m_bytes.begin() + std::ptrdiff_t(std::min(m_byteCount, paddedSize)));
        data.resize(paddedSize);
    }
    std::fill(data.begin() + std::ptrdiff_t(std::min(m_byteCount, paddedSize)), data.end(), std::uint8_t(0));
    for (std::size_t i = 0; 8 * i < m_bufferedBits && m_byteCount + i < data.size(); ++i) {
        data[m_byteCount + i] = std::uint8_t(m_bitBuffer >> (8 * i));
    }
    Reset();
    return data;
}

std::vector<std::uint8_t> IFXBitStreamEncoder::Finish()
{
    std::size_t dataSize = 0;
    return Finish(dataSize);
}
