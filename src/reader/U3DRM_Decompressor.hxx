#ifndef QUELTU3D_U3DRM_DECOMPRESSOR_HXX
#define QUELTU3D_U3DRM_DECOMPRESSOR_HXX

#include <U3D_Export.hxx>

#include <Base_Allocator.hxx>
#include <Base_ByteView.hxx>

#include <array>
#include <cstddef>
#include <cstdint>

namespace quelt {
namespace internal {

// Reads the data of one U3D block: plain little-endian values taken bit by bit (least significant
// bit first) and values coded with the adaptive arithmetic coder in numbered contexts.
//
// Reading values never fails: bits past the end read as 0, malformed data decodes to arbitrary
// values within the range of each context, and the coder state can never become degenerate. Only a
// string that runs past the end of the data is refused, as the sign of a damaged block.
// The bit position is 64 bits wide, so blocks of any size decode, compressed values included.
class QUELTU3D_EXPORT U3DRM_Decompressor
{
public:
    // Context numbers.
    static constexpr std::uint32_t ContextZero = 0;            // static, 256 symbols
    static constexpr std::uint32_t DynamicContextFirst = 1;
    static constexpr std::uint32_t DynamicContextLast = 1023;
    static constexpr std::uint32_t StaticContextBase = 1024;   // 1024 + n: static, n symbols
    static constexpr std::uint32_t StaticContextLast = 17406;
    static constexpr std::uint32_t Context8 = 1280;            // plain bytes once the coder is busy
    static constexpr std::uint32_t ShadingIdContext = 1;

    static constexpr std::uint32_t StaticContextMaxCount = StaticContextLast - StaticContextBase; // 16382
    static constexpr std::uint32_t PlainContext = StaticContextLast + 1;  // compressed values read plainly

    // The context of an index into an array of count elements: the static context 1024 + count
    // while it exists (count up to 16382), else a context whose values are plain 32-bit values.
    // Never wraps, whatever the count.
    static constexpr std::uint32_t StaticContextFor(std::uint32_t count) noexcept
    {
        return count <= StaticContextMaxCount ? StaticContextBase + count : PlainContext;
    }

    static constexpr std::uint32_t EscapeSymbol = 0;
    static constexpr std::uint32_t HistogramGrowth = 32;
    static constexpr std::uint32_t HistogramLimit = 8191;
    static constexpr std::uint32_t MaxRecordedSymbol = 65534;  // larger symbols are never counted

    // Adaptive model of one dynamic context: a count for each symbol of a table of Length()
    // symbols, symbol 0 being the escape, and a binary indexed tree over the counts, so that the
    // cumulative frequency of a symbol, the search for the symbol of a cumulative frequency and an
    // update each take a number of steps logarithmic in the table length, whatever the symbol.
    class Histogram
    {
    public:
        std::uint32_t Length() const noexcept { return m_length; }
        std::uint32_t Total() const noexcept { return m_total; }
        std::uint32_t Count(std::uint32_t symbol) const noexcept
        {
            return symbol < m_length ? m_counts[symbol] : 0u;
        }
        // The sum of the counts of every symbol below the given one; the total from Length() up.
        std::uint32_t CumulativeFrequency(std::uint32_t symbol) const noexcept;

    private:
        friend class U3DRM_Decompressor;

        void Start(std::uint32_t length);
        void Grow(std::uint32_t length);
        void Add(std::uint32_t symbol) noexcept;
        void Halve() noexcept;
        void Rebuild() noexcept;
        std::uint32_t Find(std::uint32_t cumulative, std::uint32_t& symbolCumulative) const noexcept;

        // m_counts has an entry for each symbol up to the capacity (at least Length()); those from
        // Length() up are 0.
        // Node i of the tree, for i from 1 to the capacity, is m_tree[i - 1]: the sum of the counts
        // of the symbols i - (i & -i) to i - 1. Totals stay below 8192, so 16 bits hold every sum.
        Base_Vector<std::uint16_t> m_counts;
        Base_Vector<std::uint16_t> m_tree;
        std::uint32_t m_length = 0;
        std::uint32_t m_total = 0;
        std::uint32_t m_topStep = 0; // the largest power of two not above the capacity
    };

    U3DRM_Decompressor() = default;

    // Restarts on a byte range: position 0, coder in its initial state, no dynamic contexts. The
    // bytes are read in place, so they must stay while this decompressor (or a copy) reads them.
    void SetData(Base_ByteView data);

    void Read(std::uint8_t& value);
    void Read(std::uint16_t& value);
    void Read(std::int32_t& value);
    void Read(std::uint32_t& value);
    void Read(float& value);
    void Read(std::uint64_t& value);

    // Appends length plain bytes to the string (which is not cleared first). A string that runs
    // past the end of the data raises BaseError_UnexpectedFormat("U3D"): its block is damaged.
    void ReadString(Base_String& value, std::uint16_t length);

    // A value coded in a context: dynamic (1 to 1023) with escapes to plain values, static
    // (1025 to 17406) with values 0 to context - 1025. Context 0 and contexts above the last static
    // one hold plain values. The empty static context 1024 delivers 0 and consumes nothing.
    void ReadCompressed(std::uint32_t& value, std::uint32_t context);
    void ReadCompressed(std::uint16_t& value, std::uint32_t context);
    void ReadCompressed(std::uint8_t& value, std::uint32_t context);

    // Decodes one symbol of the arithmetic coder: for a static context 1 to its size, for a dynamic
    // one an index into its histogram (0 is the escape). Context 1024 yields 1 and contexts above the
    // last static one yield 0; neither consumes bits.
    void ReadSymbol(std::uint32_t& symbol, std::uint32_t context);

    // One plain byte delivered as a 32-bit value.
    void ReadContext8Symbol(std::uint32_t& value);

    // The number of bits consumed since SetData: plain fields, the bits that coded symbols have
    // settled, and the coder's pending underflow bits, which lie between the settled bits and the
    // code bits still to come. It grows past DataBitCount() when reads run past the data.
    std::uint64_t BitPosition() const noexcept { return m_coder.position + m_coder.underflow; }

    // The size of the data given to SetData, in bits.
    std::uint64_t DataBitCount() const noexcept { return m_dataBitCount; }

    // The bits of the data not yet consumed: DataBitCount() - BitPosition(), or 0 past the end.
    std::uint64_t BitsLeft() const noexcept
    {
        const std::uint64_t position = BitPosition();
        return position < m_dataBitCount ? m_dataBitCount - position : 0;
    }

    // True while no coded symbol has moved the coder away from its initial interval.
    bool IsCoderInInitialState() const noexcept { return m_coder.IsInitial(); }

    // The histogram of a dynamic context, or null while the context has none.
    const Histogram* FindHistogram(std::uint32_t context) const noexcept;

private:
    // Position and arithmetic coder state. Loops over several symbols work on a local copy, which
    // the compiler keeps in registers.
    struct CoderState
    {
        std::uint64_t position = 0;    // absolute bit position, 64 bits wide for blocks of any size
        std::uint64_t underflow = 0;   // pending underflow bits; unbounded in a long block
        std::uint32_t code = 0;        // the 16 code bits at the position, kept up to date with it
        std::uint32_t high = 0xFFFF;
        std::uint32_t low = 0;

        bool IsInitial() const noexcept { return high == 0xFFFF && low == 0 && underflow == 0; }
    };

    // The decoder's steps, defined where they are used.
    struct Steps;

    // The block's bytes, read where they are: bit k of the data is bit k mod 8 of byte k / 8, and
    // every bit past the data reads as 0. The arithmetic decoder reads its code bits from a copy of
    // a stretch of them with the bits of each byte reversed, so that the stream runs from the most
    // significant bit of a big-endian window down and the code is a plain shift of it; the stretch
    // moves along with the code, so the copy stays small whatever the size of the block.
    static constexpr std::size_t WindowBytes = 8;
    static constexpr std::size_t ReversedBytes = 4096;
    Base_ByteView m_data;
    Base_Vector<std::uint8_t> m_reversed;  // ReversedBytes bytes
    std::uint64_t m_reversedStart = 0;      // the byte of the data that m_reversed[0] holds
    std::uint64_t m_reversedWindows = 0;    // the offsets in m_reversed where a whole window lies
    std::uint64_t m_dataBitCount = 0;
    CoderState m_coder;

    // Exact division by the totals of recently used contexts through multiplication.
    struct Reciprocal
    {
        std::uint64_t multiplier = 0;
        std::uint32_t divisor = 0;
        std::uint32_t shift = 0;
    };
    std::array<Reciprocal, 16> m_reciprocals{};

    // Dynamic contexts in use: m_contextSlots[context] is 1 + the index of its histogram in
    // m_histograms, or 0 when the context has none.
    Base_Vector<Histogram> m_histograms;
    std::array<std::uint16_t, DynamicContextLast + 1> m_contextSlots{};
};

} // namespace internal
} // namespace quelt

#endif
