#include <U3DRM_Decompressor.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_Bits.hxx>
#include <Base_UTF16String.hxx>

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

// Reverses the bits within each byte of a 64-bit word.
inline std::uint64_t ReverseEachByte(std::uint64_t bits) noexcept
{
    bits = ((bits >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((bits & 0x0F0F0F0F0F0F0F0Full) << 4);
    bits = ((bits >> 2) & 0x3333333333333333ull) | ((bits & 0x3333333333333333ull) << 2);
    bits = ((bits >> 1) & 0x5555555555555555ull) | ((bits & 0x5555555555555555ull) << 1);
    return bits;
}

inline std::uint64_t LoadLittleEndian64(const std::uint8_t* bytes) noexcept
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if (Base_Bits::HostIsBigEndian) {
        word = Base_Bits::ByteSwap64(word);
    }
    return word;
}

inline std::uint64_t LoadBigEndian64(const std::uint8_t* bytes) noexcept
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if (!Base_Bits::HostIsBigEndian) {
        word = Base_Bits::ByteSwap64(word);
    }
    return word;
}

inline std::uint32_t LowBits(std::uint64_t bits, unsigned count) noexcept
{
    return count >= 32 ? std::uint32_t(bits) : std::uint32_t(bits) & ((1u << count) - 1u);
}

// Number of equal leading bits of two 16-bit values (16 when they are equal).
inline unsigned EqualLeadingBits(std::uint32_t a, std::uint32_t b) noexcept
{
    // The marker bit below the 16 compared bits ends the count at 16 for equal values.
    return unsigned(Base_Bits::CountLeadingZeros32(((a ^ b) << 16) | 0x8000u));
}

// Exact division by the coder's range through a multiplication. After every renormalisation the
// interval has low below 0x8000, high from 0x8000 up, and does not straddle the middle (low
// 01..., high 10...), so the range high + 1 - low lies from 0x4002 to 0x10000. For such a divisor d
// the multiplier m = floor(2^46 / d) + 1 is below 2^32, and (x * m) >> 46 is the exact quotient of
// every x below 2^30: with m * d = 2^46 + e, 0 < e <= d, the excess x * e / (d * 2^46) stays below
// 1 / d. Well-formed data keeps the dividend below 2^30 (below range * total); damaged data whose
// code lies outside the interval may not, and divides plainly.
class RangeReciprocals
{
public:
    static constexpr std::uint32_t MinRange = 0x4002;
    static constexpr std::uint32_t Shift = 46;
    static constexpr std::uint32_t DividendLimit = 1u << 30;
    static constexpr std::size_t Size = 0x10000; // covers 0x4002 to 0x10000; the index is masked

    RangeReciprocals()
    {
        for (std::size_t i = 0; i < Size; ++i) {
            m_value[i] = std::uint32_t(((std::uint64_t(1) << Shift) / (MinRange + i)) + 1);
        }
    }

    static const std::uint32_t* Table() noexcept
    {
        static const RangeReciprocals theTable;
        return theTable.m_value;
    }

private:
    std::uint32_t m_value[Size];
};

// The quotient x / range, range being the coder's range; the multiplier is looked up while the
// dividend, which waits for the code, is formed.
inline std::uint32_t DivideByRange(std::uint32_t x, std::uint32_t range, std::uint32_t multiplier) noexcept
{
    if (x >= RangeReciprocals::DividendLimit) {
        return x / range;
    }
    return std::uint32_t((std::uint64_t(x) * multiplier) >> RangeReciprocals::Shift);
}

inline std::uint32_t RangeMultiplier(const std::uint32_t* table, std::uint32_t range) noexcept
{
    return table[(range - RangeReciprocals::MinRange) & 0xFFFFu];
}

bool IsDynamic(std::uint32_t context) noexcept
{
    return context >= U3DRM_Decompressor::DynamicContextFirst && context <= U3DRM_Decompressor::DynamicContextLast;
}

[[noreturn]] void RaiseStringPastTheData()
{
    // The string's length does not fit in the block: the block is damaged.
    throw BaseError_UnexpectedFormat(Base_UTF16String("U3D"));
}

} // namespace

// The decoder's steps over its state: bit access, the arithmetic decoder and its contexts. The hot
// ones are inlined into the few public reads that use them.
#if defined(__GNUC__)
#define QUELTU3D_DECOMPRESSOR_HOT __attribute__((always_inline))
#else
#define QUELTU3D_DECOMPRESSOR_HOT
#endif

struct U3DRM_Decompressor::Steps
{
    QUELTU3D_DECOMPRESSOR_HOT static std::uint64_t WindowAt(const U3DRM_Decompressor& self, std::uint64_t position) noexcept
    {
        // At least 57 bits from the position, the bit at the position as bit 0.
        const std::uint64_t byte = position >> 3;
        if (byte + WindowBytes > self.m_data.Size()) {
            return SlowWindowAt(self, position);
        }
        return LoadLittleEndian64(self.m_data.begin + byte) >> (position & 7);
    }

    static std::uint64_t SlowWindowAt(const U3DRM_Decompressor& self, std::uint64_t position) noexcept
    {
        // Near or past the end: the bytes that exist, zeros beyond.
        const std::uint64_t byte = position >> 3;
        const std::uint64_t size = self.m_data.Size();
        std::uint64_t window = 0;
        for (std::uint64_t i = 0; i < WindowBytes && byte + i < size; ++i) {
            window |= std::uint64_t(self.m_data.begin[byte + i]) << (8 * i);
        }
        return window >> (position & 7);
    }

    QUELTU3D_DECOMPRESSOR_HOT static std::uint64_t CodeWindowAt(U3DRM_Decompressor& self, std::uint64_t position) noexcept
    {
        // At least 57 bits from the position, the bit at the position as bit 63.
        // A position before the stretch wraps to a large offset, which takes the slow path too.
        const std::uint64_t offset = (position >> 3) - self.m_reversedStart;
        if (offset >= self.m_reversedWindows) {
            return SlowCodeWindowAt(self, position);
        }
        return LoadBigEndian64(self.m_reversed.data() + offset) << (position & 7);
    }

    static std::uint64_t SlowCodeWindowAt(U3DRM_Decompressor& self, std::uint64_t position) noexcept
    {
        const std::uint64_t byte = position >> 3;
        const std::uint64_t size = self.m_data.Size();
        if (byte + WindowBytes <= size) {
            // The code has moved past the reversed stretch (or, never in practice, before it): the
            // stretch restarts a little before the window, so that a later read lagging behind by a
            // few bits still finds its bytes.
            constexpr std::uint64_t lag = 16;
            ReverseStretch(self, byte > lag ? byte - lag : 0);
            return LoadBigEndian64(self.m_reversed.data() + (byte - self.m_reversedStart)) << (position & 7);
        }
        // Near or past the end: the bytes that exist, zeros beyond.
        std::uint64_t window = 0;
        for (std::uint64_t i = 0; i < WindowBytes && byte + i < size; ++i) {
            window |= std::uint64_t(Reverse8(self.m_data.begin[byte + i])) << (56 - 8 * i);
        }
        return window << (position & 7);
    }

    static void ReverseStretch(U3DRM_Decompressor& self, std::uint64_t start) noexcept
    {
        const std::uint64_t size = self.m_data.Size();
        const std::size_t fill = std::size_t(std::min<std::uint64_t>(ReversedBytes, size - start));
        const std::uint8_t* source = self.m_data.begin + start;
        std::uint8_t* reversed = self.m_reversed.data();
        std::size_t i = 0;
        for (; i + 8 <= fill; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, source + i, sizeof word);
            word = ReverseEachByte(word);
            std::memcpy(reversed + i, &word, sizeof word);
        }
        for (; i < fill; ++i) {
            reversed[i] = std::uint8_t(Reverse8(source[i]));
        }
        self.m_reversedStart = start;
        self.m_reversedWindows = fill >= WindowBytes ? fill - WindowBytes + 1 : 0;
    }

    QUELTU3D_DECOMPRESSOR_HOT static std::uint32_t ReadRawBits(CoderState& coder, std::uint64_t window, unsigned count) noexcept
    {
        // Only at the coder's initial state, given the window at the position (at least 57 bits,
        // so 32 bits of value and the 16 bits after them): the value's bits are consumed and the
        // code, which has no pending underflow bits to skip, is the next 16 bits, first bit highest.
        const std::uint32_t value = LowBits(window, count);
        const std::uint32_t next = std::uint32_t(window >> count);
        coder.position += count;
        coder.code = (Reverse8(next) << 8) | Reverse8(next >> 8);
        return value;
    }

    QUELTU3D_DECOMPRESSOR_HOT static std::uint32_t ReadPlainByte(U3DRM_Decompressor& self)
    {
        if (self.IsCoderInInitialState()) {
            return ReadRawBits(self.m_coder, WindowAt(self, self.m_coder.position), 8);
        }
        return Reverse8(DecodeByteSymbol(self, self.m_coder, RangeReciprocals::Table()));
    }

    QUELTU3D_DECOMPRESSOR_HOT static std::uint32_t ReadPlainValue(U3DRM_Decompressor& self, unsigned byteCount)
    {
        if (self.IsCoderInInitialState()) {
            // Raw bytes leave the coder untouched, so the whole value is one field.
            return ReadRawBits(self.m_coder, WindowAt(self, self.m_coder.position), 8 * byteCount);
        }
        return ReadCodedBytes(self, byteCount);
    }

    QUELTU3D_DECOMPRESSOR_HOT static std::uint32_t ReadCodedBytes(U3DRM_Decompressor& self, unsigned byteCount)
    {
        // A Context8 symbol may bring the coder back to its initial state, after which the next
        // bytes are raw again. The coder state stays in registers across the bytes.
        CoderState coder = self.m_coder;
        const std::uint32_t* reciprocals = RangeReciprocals::Table();
        std::uint32_t value = 0;
        for (unsigned i = 0; i < byteCount; ++i) {
            std::uint32_t byte = 0;
            if (coder.IsInitial()) {
                byte = ReadRawBits(coder, WindowAt(self, coder.position), 8);
            } else {
                byte = Reverse8(DecodeByteSymbol(self, coder, reciprocals));
            }
            value |= byte << (8 * i);
        }
        self.m_coder = coder;
        return value;
    }

    QUELTU3D_DECOMPRESSOR_HOT static std::uint32_t ReadCompressedValue(U3DRM_Decompressor& self, std::uint32_t context, unsigned byteCount)
    {
        if (context > DynamicContextLast) {
            if (context <= StaticContextLast) {
                // Static: never the escape. The empty context 1024 yields 0 without consuming bits.
                return context == StaticContextBase ? 0 : DecodeStaticSymbol(self, self.m_coder, context - StaticContextBase) - 1;
            }
            return ReadPlainValue(self, byteCount);
        }
        if (context == ContextZero) {
            return ReadPlainValue(self, byteCount);
        }
        const std::uint32_t symbol = DecodeSymbol(self, context);
        if (symbol != EscapeSymbol) {
            return symbol - 1;
        }
        const std::uint32_t value = ReadPlainValue(self, byteCount);
        UpdateHistogram(self, value + 1, context);
        return value;
    }

    QUELTU3D_DECOMPRESSOR_HOT static std::uint32_t PeekCode(U3DRM_Decompressor& self, const CoderState& coder) noexcept
    {
        // Bit 15 is the bit at the position; bits 14 to 0 follow after the pending underflow bits,
        // the first of them the most significant. Nearly always all of them lie in one window.
        const std::uint64_t window = CodeWindowAt(self, coder.position);
        const std::uint32_t first = std::uint32_t(window >> 48) & 0x8000u;
        const std::uint64_t rest = coder.underflow <= 41 ? window << (1 + coder.underflow)
                                                          : CodeWindowAt(self, coder.position + 1 + coder.underflow);
        return first | std::uint32_t(rest >> 49);
    }

    QUELTU3D_DECOMPRESSOR_HOT static std::uint32_t DecodeSymbol(U3DRM_Decompressor& self, std::uint32_t context)
    {
        if (context > DynamicContextLast) {
            if (context == StaticContextBase || context > StaticContextLast) {
                // The empty context 1024 and the plain contexts past the last static one carry no
                // coded symbol.
                return context == StaticContextBase ? 1 : 0;
            }
            return DecodeStaticSymbol(self, self.m_coder, context - StaticContextBase);
        }
        if (context == ContextZero) {
            return DecodeStaticSymbol(self, self.m_coder, 256);
        }
        return DecodeDynamicSymbol(self, context);
    }

    QUELTU3D_DECOMPRESSOR_HOT static std::uint32_t DecodeStaticSymbol(U3DRM_Decompressor& self, CoderState& coder, std::uint32_t total)
    {
        // Every symbol has a count of 1: the symbol below the code is its cumulative count.
        const Reciprocal& reciprocal = ReciprocalOf(self, total);
        const std::uint32_t low = coder.low;
        const std::uint32_t range = coder.high + 1 - low;
        // (code + 1 - low) * total - 1 with the part that does not depend on the code formed while
        // the code is peeked; the arithmetic wraps alike and the true value is below 2^30.
        const std::uint32_t offset = (1 - low) * total - 1;
        const std::uint32_t rangeMultiplier = RangeMultiplier(RangeReciprocals::Table(), range);
        const std::uint64_t incoming = IncomingBits(self, coder);
        const std::uint32_t code = coder.code;
        // (x * range) / total for x = codeCum and codeCum + 1, with range * multiplier formed while
        // the division below runs.
        const std::uint64_t rangeTimesMultiplier = std::uint64_t(range) * reciprocal.multiplier;
        const std::uint32_t codeCum = DivideByRange(code * total + offset, range, rangeMultiplier);
        const std::uint64_t scaledLow = codeCum * rangeTimesMultiplier;
        const std::uint32_t newLow = low + std::uint32_t(scaledLow >> reciprocal.shift);
        const std::uint32_t newHigh = low - 1 + std::uint32_t((scaledLow + rangeTimesMultiplier) >> reciprocal.shift);
        Renormalise(coder, newLow, newHigh, incoming);
        return codeCum + 1;
    }

    QUELTU3D_DECOMPRESSOR_HOT static std::uint32_t DecodeByteSymbol(U3DRM_Decompressor& self, CoderState& coder,
                                                                    const std::uint32_t* reciprocals)
    {
        // A static symbol of Context8: with a total of 256 the two scalings by the total are shifts.
        const std::uint32_t low = coder.low;
        const std::uint32_t range = coder.high + 1 - low;
        const std::uint32_t multiplier = RangeMultiplier(reciprocals, range);
        const std::uint64_t incoming = IncomingBits(self, coder);
        // ((code + 1 - low) << 8) - 1, the part without the code formed before it is known; the
        // arithmetic wraps alike.
        const std::uint32_t offset = ((1 - low) << 8) - 1;
        const std::uint32_t code = coder.code;
        const std::uint32_t codeCum = DivideByRange((code << 8) + offset, range, multiplier);
        const std::uint32_t scaledLow = codeCum * range;
        const std::uint32_t newLow = low + (scaledLow >> 8);
        const std::uint32_t newHigh = low - 1 + ((scaledLow + range) >> 8);
        Renormalise(coder, newLow, newHigh, incoming);
        return codeCum;
    }

    static std::uint32_t DecodeDynamicSymbol(U3DRM_Decompressor& self, std::uint32_t context)
    {
        const Histogram* histogram = self.FindHistogram(context);
        if (histogram == nullptr) {
            // A context without a model holds the escape alone: its interval is the whole
            // interval, so it costs no bits.
            UpdateHistogram(self, EscapeSymbol, context);
            return EscapeSymbol;
        }
        const std::uint32_t total = histogram->m_total;
        const std::uint32_t low = self.m_coder.low;
        const std::uint32_t range = self.m_coder.high + 1 - low;
        const std::uint32_t rangeMultiplier = RangeMultiplier(RangeReciprocals::Table(), range);
        const std::uint64_t incoming = IncomingBits(self, self.m_coder);
        const std::uint32_t code = self.m_coder.code;
        const std::uint32_t codeCum = DivideByRange((code + 1 - low) * total - 1, range, rangeMultiplier);
        std::uint32_t symCum = 0;
        const std::uint32_t symbol = histogram->Find(codeCum, symCum);
        const std::uint32_t symFreq = histogram->m_counts[symbol];
        const std::uint32_t newHigh = low - 1 + Divide(self, (symCum + symFreq) * range, total);
        const std::uint32_t newLow = low + Divide(self, symCum * range, total);
        UpdateHistogram(self, symbol, context);
        Renormalise(self.m_coder, newLow, newHigh, incoming);
        return symbol;
    }

    QUELTU3D_DECOMPRESSOR_HOT static const Reciprocal& ReciprocalOf(U3DRM_Decompressor& self, std::uint32_t divisor) noexcept
    {
        // Dividends stay below 2^30 (a count below 16383 times a range of at most 65536), so a
        // multiplier m = floor(2^(30 + l) / d) + 1 with l = ceil(log2 d), below 2^31, gives the exact
        // quotient (x * m) >> (30 + l) without overflowing 64 bits.
        Reciprocal& reciprocal = self.m_reciprocals[divisor % self.m_reciprocals.size()];
        if (reciprocal.divisor != divisor) {
            const unsigned l = divisor <= 1 ? 0u : 32u - unsigned(Base_Bits::CountLeadingZeros32(divisor - 1));
            reciprocal.divisor = divisor;
            reciprocal.shift = 30 + l;
            reciprocal.multiplier = ((std::uint64_t(1) << reciprocal.shift) / divisor) + 1;
        }
        return reciprocal;
    }

    QUELTU3D_DECOMPRESSOR_HOT static std::uint32_t Divide(U3DRM_Decompressor& self, std::uint32_t dividend, std::uint32_t divisor) noexcept
    {
        const Reciprocal& reciprocal = ReciprocalOf(self, divisor);
        return std::uint32_t((std::uint64_t(dividend) * reciprocal.multiplier) >> reciprocal.shift);
    }

    QUELTU3D_DECOMPRESSOR_HOT static std::uint64_t IncomingBits(U3DRM_Decompressor& self, const CoderState& coder) noexcept
    {
        // The bits that follow the code: the code's last bit lies 15 bits after the pending
        // underflow bits, which follow the position. Loaded before the symbol is decoded, so that
        // the load does not wait for the interval.
        return CodeWindowAt(self, coder.position + coder.underflow + 16);
    }

    QUELTU3D_DECOMPRESSOR_HOT static void Renormalise(CoderState& coder, std::uint32_t newLow, std::uint32_t newHigh,
                                                      std::uint64_t incoming) noexcept
    {
        newLow &= 0xFFFF;
        newHigh &= 0xFFFF;
    
        // Shift out the settled leading bits, which the two bounds share, all at once; the pending
        // underflow bits are consumed with them.
        const unsigned settled = EqualLeadingBits(newLow, newHigh);
        // Bits that are 1 in low and 0 in high, taken after the settled bits: the straddling test
        // below is formed from the bounds before their shift, so it does not wait for it.
        const std::uint32_t straddling = std::uint32_t(std::uint64_t(newLow & ~newHigh) << (settled + 17)); // bit 14 at bit 31
        newLow = (newLow << settled) & 0xFFFF;
        newHigh = ((newHigh << settled) | ((1u << settled) - 1u)) & 0xFFFF;
        // Without a branch: whether a symbol settles bits follows the data and is hard to predict.
        const std::uint64_t consumed = coder.underflow & (std::uint64_t(0) - std::uint64_t(settled != 0));
        const std::uint64_t advance = settled + consumed;
        coder.underflow -= consumed;
    
        // While the interval straddles the middle (low 01..., high 10...), drop the second bit of
        // both bounds and count a pending bit. The steps taken are the leading run of bits, from
        // bit 14 down, that are 1 in low and 0 in high.
        const unsigned underflow = unsigned(Base_Bits::CountLeadingZeros32(~straddling));
        newLow = (newLow << underflow) & 0x7FFF;
        newHigh = ((newHigh << underflow) & 0x7FFF) | ((1u << underflow) - 1u) | 0x8000;
        coder.underflow += underflow;
    
        // The code takes the same steps as the bounds, fed from the bits that follow it: shifted by
        // the settled bits, then its second bit dropped once for each underflow step. The steps take
        // at most 31 of the incoming bits.
        const std::uint32_t next = std::uint32_t(incoming >> 32);
        const std::uint32_t shifted = std::uint32_t(((std::uint64_t(coder.code) << 32 | next) << settled) >> 32) & 0xFFFF;
        const std::uint32_t rest = next << settled;
        const std::uint32_t dropped = std::uint32_t(((std::uint64_t(shifted) << 32 | rest) << underflow) >> 32);
        coder.code = (shifted & 0x8000) | (dropped & 0x7FFF);

        coder.position += advance;
        coder.low = newLow;
        coder.high = newHigh;
    }

    static Histogram* FindMutableHistogram(U3DRM_Decompressor& self, std::uint32_t context) noexcept
    {
        return const_cast<Histogram*>(self.FindHistogram(context));
    }

    static Histogram& ProvideHistogram(U3DRM_Decompressor& self, std::uint32_t context)
    {
        if (Histogram* histogram = FindMutableHistogram(self, context)) {
            return *histogram;
        }
        self.m_histograms.emplace_back();
        self.m_contextSlots[context] = std::uint16_t(self.m_histograms.size());
        return self.m_histograms.back();
    }

    static void UpdateHistogram(U3DRM_Decompressor& self, std::uint32_t symbol, std::uint32_t context)
    {
        if (!IsDynamic(context) || symbol > MaxRecordedSymbol) {
            return;
        }
        Histogram* histogram = FindMutableHistogram(self, context);
        if (histogram == nullptr) {
            // A new context holds the escape alone, with a count of 1.
            histogram = &ProvideHistogram(self, context);
            histogram->Start(symbol + HistogramGrowth);
        } else if (histogram->m_length <= symbol) {
            histogram->Grow(symbol + HistogramGrowth);
        }
        if (histogram->m_total >= HistogramLimit) {
            histogram->Halve();
        }
        histogram->Add(symbol);
    }
};

void U3DRM_Decompressor::SetData(Base_ByteView data)
{
    m_data = data;
    const std::size_t size = data.Size();
    m_reversed.resize(ReversedBytes);
    m_reversedStart = 0;
    m_reversedWindows = 0;
    m_dataBitCount = 8 * std::uint64_t(size);
    m_coder = CoderState{};
    m_coder.code = Steps::PeekCode(*this, m_coder);

    m_histograms.clear();
    m_contextSlots.fill(0);
}

// ---------------------------------------------------------------------------------------------
// Bit access







// ---------------------------------------------------------------------------------------------
// Plain values




void U3DRM_Decompressor::Read(std::uint8_t& value)
{
    value = std::uint8_t(Steps::ReadPlainValue(*this, 1));
}

void U3DRM_Decompressor::Read(std::uint16_t& value)
{
    value = std::uint16_t(Steps::ReadPlainValue(*this, 2));
}

void U3DRM_Decompressor::Read(std::int32_t& value)
{
    value = std::int32_t(Steps::ReadPlainValue(*this, 4));
}

void U3DRM_Decompressor::Read(std::uint32_t& value)
{
    value = Steps::ReadPlainValue(*this, 4);
}

void U3DRM_Decompressor::Read(float& value)
{
    const std::uint32_t bits = Steps::ReadPlainValue(*this, 4);
    std::memcpy(&value, &bits, sizeof value);
}

void U3DRM_Decompressor::Read(std::uint64_t& value)
{
    const std::uint64_t low = Steps::ReadPlainValue(*this, 4);
    const std::uint64_t high = Steps::ReadPlainValue(*this, 4);
    value = (high << 32) | low;
}

void U3DRM_Decompressor::ReadString(Base_String& value, std::uint16_t length)
{
    if (length == 0) {
        return;
    }
    // Plain bytes at the coder's initial state take 8 bits each, so a string that cannot fit is
    // known before it is read. Coded bytes take about as many; they are checked once read, the
    // coder's flushed bits following them in a well-formed block.
    if (IsCoderInInitialState() && 8 * std::uint64_t(length) > BitsLeft()) {
        RaiseStringPastTheData();
    }
    value.reserve(value.size() + length);
    for (std::uint16_t i = 0; i < length; ++i) {
        value.push_back(char(Steps::ReadPlainByte(*this)));
    }
    if (BitPosition() > m_dataBitCount) {
        RaiseStringPastTheData();
    }
}

void U3DRM_Decompressor::ReadContext8Symbol(std::uint32_t& value)
{
    value = Steps::ReadPlainByte(*this);
}

// ---------------------------------------------------------------------------------------------
// Compressed values


void U3DRM_Decompressor::ReadCompressed(std::uint32_t& value, std::uint32_t context)
{
    value = Steps::ReadCompressedValue(*this, context, 4);
}

void U3DRM_Decompressor::ReadCompressed(std::uint16_t& value, std::uint32_t context)
{
    value = std::uint16_t(Steps::ReadCompressedValue(*this, context, 2));
}

void U3DRM_Decompressor::ReadCompressed(std::uint8_t& value, std::uint32_t context)
{
    value = std::uint8_t(Steps::ReadCompressedValue(*this, context, 1));
}

// ---------------------------------------------------------------------------------------------
// Arithmetic decoder


void U3DRM_Decompressor::ReadSymbol(std::uint32_t& symbol, std::uint32_t context)
{
    symbol = Steps::DecodeSymbol(*this, context);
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




// ---------------------------------------------------------------------------------------------
// Histogram

namespace {

// The largest table a context can have: room for the largest recorded symbol.
constexpr std::uint32_t MaxHistogramLength = U3DRM_Decompressor::MaxRecordedSymbol + U3DRM_Decompressor::HistogramGrowth;

inline std::uint32_t LowestBit(std::uint32_t i) noexcept
{
    return i & (0u - i);
}

} // namespace

std::uint32_t U3DRM_Decompressor::Histogram::CumulativeFrequency(std::uint32_t symbol) const noexcept
{
    if (symbol >= m_length) {
        return m_total;
    }
    std::uint32_t sum = 0;
    for (std::uint32_t i = symbol; i != 0; i -= LowestBit(i)) {
        sum += m_tree[i - 1];
    }
    return sum;
}

void U3DRM_Decompressor::Histogram::Start(std::uint32_t length)
{
    m_counts.assign(length, 0);
    m_counts[0] = 1;
    m_tree.resize(length);
    m_length = length;
    Rebuild();
}

void U3DRM_Decompressor::Histogram::Grow(std::uint32_t length)
{
    // The capacity at least doubles, so that a context whose symbols keep rising is rebuilt a
    // logarithmic number of times.
    const std::uint32_t capacity = std::uint32_t(m_counts.size());
    if (length > capacity) {
        const std::uint32_t grown = std::max(length, std::min(2 * capacity, MaxHistogramLength));
        m_counts.resize(grown, 0);
        m_tree.resize(grown);
        Rebuild();
    }
    m_length = length;
}

inline void U3DRM_Decompressor::Histogram::Add(std::uint32_t symbol) noexcept
{
    ++m_counts[symbol];
    ++m_total;
    const std::uint32_t capacity = std::uint32_t(m_counts.size());
    std::uint16_t* tree = m_tree.data();
    for (std::uint32_t i = symbol + 1; i <= capacity; i += LowestBit(i)) {
        ++tree[i - 1];
    }
}

void U3DRM_Decompressor::Histogram::Halve() noexcept
{
    // Every count halved, the remainder dropped, and the escape kept above 0. It runs once the
    // total reaches the limit, which takes thousands of additions after the previous halving.
    std::uint16_t* counts = m_counts.data();
    for (std::uint32_t i = 0; i < m_length; ++i) {
        counts[i] = std::uint16_t(counts[i] >> 1);
    }
    ++counts[0];
    Rebuild();
}

void U3DRM_Decompressor::Histogram::Rebuild() noexcept
{
    // Each node adds itself to its parent once it is complete, which it is when it is reached.
    const std::uint32_t capacity = std::uint32_t(m_counts.size());
    const std::uint16_t* counts = m_counts.data();
    std::uint16_t* tree = m_tree.data();
    std::fill(tree, tree + capacity, std::uint16_t(0));
    std::uint32_t total = 0;
    for (std::uint32_t i = 1; i <= capacity; ++i) {
        total += counts[i - 1];
        tree[i - 1] = std::uint16_t(tree[i - 1] + counts[i - 1]);
        const std::uint32_t parent = i + LowestBit(i);
        if (parent <= capacity) {
            tree[parent - 1] = std::uint16_t(tree[parent - 1] + tree[i - 1]);
        }
    }
    m_total = total;
    m_topStep = capacity == 0 ? 0 : 1u << (31 - unsigned(Base_Bits::CountLeadingZeros32(capacity)));
}

inline std::uint32_t U3DRM_Decompressor::Histogram::Find(std::uint32_t cumulative,
                                                         std::uint32_t& symbolCumulative) const noexcept
{
    // The largest symbol whose cumulative frequency does not exceed the given one, found by
    // descending the tree from its widest node. The coder keeps the given frequency below the
    // total, so the symbol has a count above 0 and lies within the table; the descent stays below
    // the capacity whatever it is given.
    const std::uint16_t* tree = m_tree.data();
    const std::uint32_t capacity = std::uint32_t(m_counts.size());
    std::uint32_t symbol = 0;
    std::uint32_t rest = cumulative;
    for (std::uint32_t step = m_topStep; step != 0; step >>= 1) {
        const std::uint32_t next = symbol + step;
        if (next < capacity && tree[next - 1] <= rest) {
            symbol = next;
            rest -= tree[next - 1];
        }
    }
    symbolCumulative = cumulative - rest;
    return symbol;
}

} // namespace internal
} // namespace quelt
