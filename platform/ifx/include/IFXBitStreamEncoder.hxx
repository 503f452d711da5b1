#ifndef QUELTIFX_IFXBITSTREAMENCODER_HXX
#define QUELTIFX_IFXBITSTREAMENCODER_HXX

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The encoder's internal steps are called directly and inlined within the library.
#if defined(__GNUC__)
#define IFX_BITSTREAM_LOCAL __attribute__((visibility("hidden")))
#else
#define IFX_BITSTREAM_LOCAL
#endif

// Writes the data of one U3D block: plain little-endian values, least significant bit first, and
// values coded with the adaptive arithmetic coder in numbered contexts. Every operation has a
// matching read of the block decoder, and a block written with a sequence of operations reads
// back with the same sequence.
//
// Contexts: 0 is static with 256 symbols; 1 to 1023 are dynamic (adaptive, with an escape to
// plain values); 1024 + n (n from 1 to 16382) is static with n equally likely symbols; context 0
// and every context above 17406 carry compressed values as plain values. Context8 (1280) carries
// plain bytes once the coder has left its initial interval.
//
// Operations that cannot write what they are given return false and write nothing; apart from
// std::bad_alloc no exception leaves this class.
class IFXBitStreamEncoder
{
public:
    static constexpr std::uint32_t ContextZero = 0;
    static constexpr std::uint32_t DynamicContextFirst = 1;
    static constexpr std::uint32_t DynamicContextLast = 1023;
    static constexpr std::uint32_t StaticContextBase = 1024;
    static constexpr std::uint32_t StaticContextLast = 17406;
    static constexpr std::uint32_t Context8 = 1280;
    static constexpr std::uint32_t EscapeSymbol = 0;
    static constexpr std::uint32_t HistogramGrowth = 32;
    static constexpr std::uint32_t HistogramLimit = 8191;
    static constexpr std::uint32_t MaxRecordedSymbol = 65534;
    static constexpr std::size_t MaxStringLength = 0xFFFF;

    IFXBitStreamEncoder();

    // Starts a new block: no data, coder in its initial state, no dynamic contexts.
    void Reset();

    // Reserves room for a block of about this many bytes.
    void Reserve(std::size_t byteCount);

    void WriteU8(std::uint8_t value);
    void WriteU16(std::uint16_t value);
    void WriteU32(std::uint32_t value);
    void WriteI32(std::int32_t value);
    void WriteF32(float value);
    void WriteU64(std::uint64_t value);

    // A U16 length followed by the bytes; false for more than 65535 bytes.
    bool WriteString(std::string_view bytes);

    // A value in a context, as the decoder reads it with the same context and width. False when
    // a static context cannot hold the value (value >= context - 1024, or context 1024).
    bool WriteCompressedU32(std::uint32_t context, std::uint32_t value);
    bool WriteCompressedU16(std::uint32_t context, std::uint16_t value);
    bool WriteCompressedU8(std::uint32_t context, std::uint8_t value);

    // One symbol of the arithmetic coder: 1 to the size of a static context, or for a dynamic
    // context the escape (0) or a symbol its histogram holds. False when the symbol has no code.
    bool WriteSymbol(std::uint32_t context, std::uint32_t symbol);

    bool IsCoderInInitialState() const noexcept { return m_low == 0 && m_high == 0xFFFF && m_pending == 0; }
    bool HasCodedSymbols() const noexcept { return m_hasCodedSymbols; }
    std::uint64_t BitCount() const noexcept { return 8 * std::uint64_t(m_byteCount) + m_bufferedBits; }
    // The decoder's bit position after reading back what was written so far: the bits put and the
    // deferred underflow bits.
    std::uint64_t BitPosition() const noexcept { return BitCount() + m_pending; }

    // Ends the block: flushes the coder when a symbol was coded, and returns the data padded with
    // zero bytes to a multiple of 4. dataSize receives the block's data size without the padding.
    // The encoder is reset afterwards.
    std::vector<std::uint8_t> Finish(std::size_t& dataSize);
    std::vector<std::uint8_t> Finish();

private:
    // The adaptive model of one dynamic context, as the decoder keeps it: a count for each symbol of
    // a table of length symbols and a binary indexed tree over the counts, so that a cumulative
    // frequency and an update take a number of steps logarithmic in the table length.
    struct Histogram
    {
        std::vector<std::uint16_t> counts; // the capacity, at least length; 0 past length
        std::vector<std::uint16_t> tree;   // node i >= 1 at tree[i - 1]: sum of counts[i - (i & -i)] to counts[i - 1]
        std::uint32_t length = 0;
        std::uint32_t total = 0;

        void Start(std::uint32_t tableLength);
        void Grow(std::uint32_t tableLength);
        void Add(std::uint32_t symbol) noexcept;
        void Halve() noexcept;
        void Rebuild() noexcept;
        std::uint32_t Count(std::uint32_t symbol) const noexcept { return symbol < length ? counts[symbol] : 0u; }
        std::uint32_t CumulativeFrequency(std::uint32_t symbol) const noexcept;
    };

    IFX_BITSTREAM_LOCAL static bool IsDynamic(std::uint32_t context) noexcept
    {
        return context >= DynamicContextFirst && context <= DynamicContextLast;
    }

    IFX_BITSTREAM_LOCAL void WritePlainByte(std::uint32_t byte);
    IFX_BITSTREAM_LOCAL void WritePlainValue(std::uint32_t value, unsigned byteCount);
    IFX_BITSTREAM_LOCAL bool WriteCompressedValue(std::uint32_t context, std::uint32_t value, unsigned byteCount);
    IFX_BITSTREAM_LOCAL void EncodeStatic(std::uint32_t symbol, std::uint32_t total);
    IFX_BITSTREAM_LOCAL void EncodeDynamic(std::uint32_t context, std::uint32_t symbol);
    // The coder and the bit buffer, held in locals while a value is coded.
    struct Coder
    {
        std::uint32_t low;
        std::uint32_t high;
        std::uint64_t pending;
        std::uint64_t buffer;
        unsigned buffered;
    };
    Coder LoadCoder() const noexcept { return Coder{m_low, m_high, m_pending, m_bitBuffer, m_bufferedBits}; }
    void StoreCoder(const Coder& coder) noexcept
    {
        m_low = coder.low;
        m_high = coder.high;
        m_pending = coder.pending;
        m_bitBuffer = coder.buffer;
        m_bufferedBits = coder.buffered;
    }
    IFX_BITSTREAM_LOCAL void EncodeBytes(std::uint32_t value, unsigned byteCount);
    IFX_BITSTREAM_LOCAL void Narrow(Coder& coder, std::uint32_t newLow, std::uint32_t newHigh);
    IFX_BITSTREAM_LOCAL void PutWord(Coder& coder);
    // Takes and returns the coder by value, so that its callers can keep theirs in registers.
    IFX_BITSTREAM_LOCAL Coder PutLongRun(Coder coder, std::uint32_t settledBits, unsigned settled);
    IFX_BITSTREAM_LOCAL void EncodeInterval(std::uint32_t below, std::uint32_t frequency, std::uint32_t total);
    IFX_BITSTREAM_LOCAL void PutInterval(std::uint32_t newLow, std::uint32_t newHigh);
    struct Reciprocal;
    IFX_BITSTREAM_LOCAL const Reciprocal& ReciprocalOf(std::uint32_t divisor) noexcept;
    IFX_BITSTREAM_LOCAL void PutBits(std::uint32_t bits, unsigned count);
    IFX_BITSTREAM_LOCAL void GrowBytes();
    IFX_BITSTREAM_LOCAL void PutRepeatedBit(std::uint32_t bit, std::uint64_t count);
    IFX_BITSTREAM_LOCAL void FlushCoder();
    IFX_BITSTREAM_LOCAL bool HoldsSymbol(std::uint32_t context, std::uint32_t symbol) const noexcept;
    IFX_BITSTREAM_LOCAL const Histogram* FindHistogram(std::uint32_t context) const noexcept;
    IFX_BITSTREAM_LOCAL void UpdateHistogram(std::uint32_t symbol, std::uint32_t context);

    std::vector<std::uint8_t> m_bytes; // whole bytes put so far, m_byteCount of them in use
    std::size_t m_byteCount = 0;
    std::uint64_t m_bitBuffer = 0;     // bits not yet stored, the first at bit 0
    unsigned m_bufferedBits = 0;       // fewer than 32 between operations

    std::uint32_t m_low = 0;
    std::uint32_t m_high = 0xFFFF;
    std::uint64_t m_pending = 0;       // deferred underflow bits
    bool m_hasCodedSymbols = false;

    // Exact division by the totals of recently used static contexts through multiplication.
    struct Reciprocal
    {
        std::uint64_t multiplier = 0;
        std::uint32_t divisor = 0;
        std::uint32_t shift = 0;
    };
    std::array<Reciprocal, 16> m_reciprocals{};

    std::vector<Histogram> m_histograms;
    std::array<std::uint16_t, DynamicContextLast + 1> m_contextSlots{};
};

#endif
