// U3DRM_Decompressor against a plain decoder written here bit by bit, with the loops of the coder
// spelled out: on arbitrary bytes and arbitrary sequences of reads, both deliver the same values,
// positions and coder states. This guards the shortcuts of the fast decoder (reciprocals, shifts
// for a total of 256, renormalisation in one step, windowed code peeks).

#include <IFXBitStreamEncoder.hxx>
#include <U3DRM_Decompressor.hxx>

#include <BaseError_UnexpectedFormat.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

using quelt::Base_ByteView;
using quelt::Base_String;
using quelt::internal::U3DRM_Decompressor;

namespace {

// Arithmetic decoder whose interval runs from m_low to m_high, both 16-bit and inclusive. Symbol
// alone narrows the interval and changes the underflow; plain bytes go through it too unless the
// coder is in its initial state. Reads must follow the order in which the values were written,
// since each depends on the position, interval and histograms left by the ones before.
class ReferenceDecoder
{
public:
    explicit ReferenceDecoder(const std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}

    // Bits consumed: the position and the pending underflow bits after it.
    std::uint64_t Consumed() const { return m_position + m_underflow; }
    // The underflow has to be tested as well: an interval of 0x6000..0x9FFF widens back to
    // 0..0xFFFF with two bits still pending, and a raw byte must not be read across those.
    bool IsInitial() const { return m_high == 0xFFFF && m_low == 0 && m_underflow == 0; }

    // Little-endian, and each byte decides anew whether it is raw or coded. At most four bytes, as
    // a fifth would shift a 32-bit value by 32.
    std::uint32_t Plain(unsigned byteCount)
    {
        std::uint32_t value = 0;
        for (unsigned i = 0; i < byteCount; ++i) {
            value |= PlainByte() << (8 * i);
        }
        return value;
    }

    std::uint32_t PlainByte()
    {
        // Raw bits, lowest first. The position need not be a multiple of 8: a symbol of context
        // 1026 takes one bit and leaves the interval full again.
        if (IsInitial()) {
            std::uint32_t byte = 0;
            for (unsigned i = 0; i < 8; ++i) {
                byte |= Bit(m_position + i) << i;
            }
            m_position += 8;
            return byte;
        }
        // Context 1280 has 1280 - 1024 = 256 equally likely symbols, numbered from 1. The first
        // stream bit becomes the top bit of the code, so the byte must be reversed to agree with
        // the raw branch, where the first bit is bit 0.
        const std::uint32_t byte = (Symbol(1280) - 1) & 0xFF;
        std::uint32_t reversed = 0;
        for (unsigned i = 0; i < 8; ++i) {
            reversed |= ((byte >> i) & 1u) << (7 - i);
        }
        return reversed;
    }

    std::uint32_t Compressed(std::uint32_t context, unsigned byteCount)
    {
        if (context == 0 || context > 17406) {
            return Plain(byteCount);
        }
        const std::uint32_t symbol = Symbol(context);
        // Symbols stand for value + 1. Only in a dynamic context is 0 the escape; context 1024
        // yields symbol 1, so value 0, without using a bit.
        if (context >= 1024 || symbol != 0) {
            return symbol - 1;
        }
        const std::uint32_t value = Plain(byteCount);
        // Symbol has already counted the escape; this records the value itself so that it can be
        // coded directly next time. 0xFFFFFFFF wraps to 0 and counts as one more escape.
        UpdateHistogram(value + 1, context);
        return value;
    }

    std::uint32_t Symbol(std::uint32_t context)
    {
        if (context == 1024) {
            return 1; // no symbols: nothing is decoded
        }
        if (context > 17406) {
            return 0;
        }
        // The 16-bit code is the bit at the position followed by the 15 bits after the pending
        // ones. The pending bits are skipped unread: the interval straddled the middle, so they
        // can only be the opposite of the first bit.
        std::uint32_t code = Bit(m_position) << 15;
        for (unsigned i = 0; i < 15; ++i) {
            code |= Bit(m_position + 1 + m_underflow + i) << (14 - i);
        }
        const bool dynamic = context >= 1 && context <= 1023;
        const auto found = m_histograms.find(context);
        const bool hasHistogram = dynamic && found != m_histograms.end();
        // A dynamic context without a histogram has a total of 1, all of it the escape. That
        // covers the whole interval, so the first escape of a context costs no bits.
        const std::uint32_t total = context == 0 ? 256 : !dynamic ? context - 1024
                                  : hasHistogram ? found->second.cumulative[0] : 1;
        // Renormalised bounds are at least 16386 apart by this count, and the largest total is
        // 16382, so each symbol with a count keeps at least one code. The products stay below
        // 65536 * 16384, which fits 32 bits.
        const std::uint32_t range = m_high + 1 - m_low;
        // Inverts the bounds computed below. With the full interval, a total of 4 and code 0x5000,
        // this is (20481 * 4 - 1) / 65536 = 1, hence static symbol 2.
        const std::uint32_t codeCum = ((code + 1 - m_low) * total - 1) / range;

        std::uint32_t symbol = 0;
        std::uint32_t symCum = 0;
        std::uint32_t symFreq = 1;
        if (!dynamic) {
            symbol = codeCum + 1;
            symCum = codeCum;
        } else if (hasHistogram) {
            const Histogram& histogram = found->second;
            if (codeCum != 0) {
                // Takes the last symbol whose cumulative frequency does not exceed codeCum, which
                // passes over symbols with a count of 0. With counts of 2 for symbol 0 and 1 for
                // symbol 6, a codeCum of 2 gives 6, not 1.
                for (std::uint32_t s = 0; s < histogram.counts.size(); ++s) {
                    if (CumulativeFrequency(histogram, s) > codeCum) {
                        break;
                    }
                    symbol = s;
                }
            }
            symCum = CumulativeFrequency(histogram, symbol);
            symFreq = histogram.counts[symbol];
        }
        // Both bounds come from the old m_low, and from frequencies taken before UpdateHistogram
        // changes them. Symbol 2 of 4 narrows the full interval to 0x4000..0x7FFF. When m_low is 0
        // the subtraction wraps, and the addition undoes it.
        std::uint32_t newHigh = (m_low - 1 + ((symCum + symFreq) * range) / total) & 0xFFFF;
        std::uint32_t newLow = (m_low + (symCum * range) / total) & 0xFFFF;
        UpdateHistogram(symbol, context);

        std::uint64_t shift = 0;
        // Equal top bits are settled and leave the window. 0x4000..0x7FFF shifts twice and is the
        // full interval again. Zeros enter the low end and ones the high end, so 16 rounds are
        // enough to part the bounds.
        while ((newLow & 0x8000) == (newHigh & 0x8000)) {
            newLow = (newLow & 0x7FFF) * 2;
            newHigh = (newHigh & 0x7FFF) * 2 + 1;
            ++shift;
        }
        // A settled bit takes the pending bits behind it along. Without one they stay pending, and
        // the loop below may add more.
        if (shift > 0) {
            shift += m_underflow;
            m_underflow = 0;
        }
        // The top bits now differ and are saved because the loop masks them off. It drops the
        // second bit while the bounds read 01... and 10...: 0x6000..0x9FFF becomes 0..0xFFFF with
        // two more bits pending.
        const std::uint32_t lowTop = newLow & 0x8000;
        const std::uint32_t highTop = newHigh & 0x8000;
        while ((newLow & 0x4000) != 0 && (newHigh & 0x4000) == 0) {
            newLow = (newLow & 0x3FFF) * 2;
            newHigh = (newHigh & 0x3FFF) * 2 + 1;
            ++m_underflow;
        }
        m_position += shift;
        m_low = newLow | lowTop;
        m_high = newHigh | highTop;
        return symbol;
    }

    // Throws std::out_of_range for a context that has no histogram yet, as do the two below.
    std::uint32_t Total(std::uint32_t context) const { return m_histograms.at(context).cumulative[0]; }
    std::uint32_t Length(std::uint32_t context) const { return std::uint32_t(m_histograms.at(context).counts.size()); }
    std::uint32_t Count(std::uint32_t context, std::uint32_t symbol) const
    {
        const Histogram& histogram = m_histograms.at(context);
        return symbol < histogram.counts.size() ? histogram.counts[symbol] : 0;
    }

private:
    // Both vectors have the same length. cumulative[i] is the sum of the counts from i to the end,
    // so cumulative[0] is the total.
    struct Histogram
    {
        std::vector<std::uint16_t> counts;
        std::vector<std::uint16_t> cumulative;
    };

    std::uint32_t Bit(std::uint64_t k) const
    {
        // Past the end of the data the stream reads as zeros.
        return k / 8 < m_bytes.size() ? (m_bytes[std::size_t(k / 8)] >> (k % 8)) & 1u : 0u;
    }

    static std::uint32_t CumulativeFrequency(const Histogram& histogram, std::uint32_t symbol)
    {
        // The sum of the counts before the symbol, got by taking the tail sum from the total.
        const std::uint32_t total = histogram.cumulative[0];
        return symbol >= histogram.counts.size() ? total : total - histogram.cumulative[symbol];
    }

    void UpdateHistogram(std::uint32_t symbol, std::uint32_t context)
    {
        // Static and plain contexts keep no statistics, and 65534 is the largest symbol recorded,
        // that is value 65533.
        if (context < 1 || context > 1023 || symbol >= 65535) {
            return;
        }
        auto found = m_histograms.find(context);
        if (found == m_histograms.end()) {
            Histogram fresh;
            fresh.counts.assign(symbol + 32, 0);
            fresh.cumulative.assign(symbol + 32, 0);
            // The escape starts at 1. As a context is first used through an escape, the increment
            // at the end makes it 2.
            fresh.counts[0] = 1;
            fresh.cumulative[0] = 1;
            found = m_histograms.emplace(context, fresh).first;
        }
        Histogram& histogram = found->second;
        if (histogram.counts.size() <= symbol) {
            histogram.counts.resize(symbol + 32, 0);
            histogram.cumulative.resize(symbol + 32, 0);
        }
        // Halving comes before the addition, so the total never passes 8191. A count of 1 drops to
        // 0 and its symbol needs the escape again, though the table keeps its length.
        if (histogram.cumulative[0] >= 8191) {
            for (std::uint16_t& count : histogram.counts) {
                count = std::uint16_t(count / 2);
            }
            std::uint32_t sum = 0;
            for (std::size_t i = histogram.counts.size(); i-- > 0;) {
                sum += histogram.counts[i];
                histogram.cumulative[i] = std::uint16_t(sum);
            }
            // Keeps the escape codable after halving. Only cumulative[0] includes counts[0], so no
            // other sum changes.
            ++histogram.counts[0];
            ++histogram.cumulative[0];
        }
        ++histogram.counts[symbol];
        // The tail sums that include this symbol are those from 0 up to it.
        for (std::uint32_t i = 0; i <= symbol; ++i) {
            ++histogram.cumulative[i];
        }
    }

    std::vector<std::uint8_t> m_bytes;
    std::uint64_t m_position = 0;
    std::uint64_t m_underflow = 0;
    std::uint32_t m_high = 0xFFFF;
    std::uint32_t m_low = 0;
    std::map<std::uint32_t, Histogram> m_histograms;
};

// Random bytes of three kinds: uniform, mostly zero (long settled runs) and mostly 0xFF.
std::vector<std::uint8_t> RandomBytes(std::mt19937& random)
{
    // May be empty, and is often too short for the reads that follow, so reading past the end is
    // covered too.
    std::vector<std::uint8_t> bytes(random() % 400);
    const unsigned kind = random() % 3;
    for (std::uint8_t& byte : bytes) {
        const std::uint8_t noise = std::uint8_t(random());
        byte = kind == 0 ? noise : kind == 1 ? (random() % 8 == 0 ? noise : 0) : (random() % 8 == 0 ? noise : 0xFF);
    }
    return bytes;
}

std::uint32_t RandomContext(std::mt19937& random)
{
    switch (random() % 8) {
    case 0: return 0;
    case 1:
    case 2: return 1 + random() % 4;
    case 3: return 1280;
    case 4: return 1024 + random() % 8;
    // Reaches 17406, the last static context; the next case starts just above it.
    case 5: return 1024 + random() % 16383;
    case 6: return 17407 + random() % 3;
    default: return 1024 + 1 + random() % 300;
    }
}

TEST(BitStreamReferenceDecoder, ArbitraryBytesDecodeAlikeReadByRead)
{
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        // The output of mt19937 is fixed by the standard and no distribution is used, so a
        // reported seed reproduces its case.
        std::mt19937 random(seed);
        const std::vector<std::uint8_t> bytes = RandomBytes(random);
        ReferenceDecoder reference(bytes);
        U3DRM_Decompressor decoder;
        decoder.SetData(Base_ByteView{bytes.data(), bytes.data() + bytes.size()});

        const unsigned readCount = 1 + random() % 200;
        for (unsigned read = 0; read < readCount; ++read) {
            const unsigned kind = random() % 10;
            const std::uint32_t context = RandomContext(random);
            std::uint64_t expected = 0;
            std::uint64_t actual = 0;
            if (kind == 0) {
                std::uint8_t v = 0;
                decoder.Read(v);
                actual = v;
                expected = reference.Plain(1);
            } else if (kind == 1) {
                std::uint16_t v = 0;
                decoder.Read(v);
                actual = v;
                expected = reference.Plain(2);
            } else if (kind == 2) {
                std::uint64_t v = 0;
                decoder.Read(v);
                actual = v;
                expected = reference.Plain(4);
                // A statement of its own, since the order of two reads within one expression would
                // be unspecified.
                expected |= std::uint64_t(reference.Plain(4)) << 32;
            } else if (kind == 3) {
                Base_String text;
                const std::uint16_t length = std::uint16_t(random() % 5);
                for (std::uint16_t i = 0; i < length; ++i) {
                    expected = (expected << 8) | reference.PlainByte();
                }
                // The reference reads first to tell whether the string passes the end. Length 0 is
                // left out because earlier reads may already be past it, and an empty string must
                // still be read without an exception.
                if (length != 0 && reference.Consumed() > 8 * bytes.size()) {
                    // A string that runs past the data ends the block.
                    EXPECT_THROW(decoder.ReadString(text, length), quelt::BaseError_UnexpectedFormat)
                        << "seed " << seed << ", read " << read;
                    break;
                }
                decoder.ReadString(text, length);
                for (std::uint16_t i = 0; i < length; ++i) {
                    actual = (actual << 8) | std::uint8_t(text[i]);
                }
            } else if (kind == 4) {
                std::uint32_t v = 0;
                decoder.ReadSymbol(v, context);
                actual = v;
                expected = reference.Symbol(context);
            } else if (kind == 5) {
                std::uint8_t v = 0;
                decoder.ReadCompressed(v, context);
                actual = v;
                // A static context can yield values up to 16381, so the reference is cut to the
                // width read.
                expected = std::uint8_t(reference.Compressed(context, 1));
            } else if (kind == 6) {
                std::uint16_t v = 0;
                decoder.ReadCompressed(v, context);
                actual = v;
                expected = std::uint16_t(reference.Compressed(context, 2));
            } else {
                std::uint32_t v = 0;
                decoder.ReadCompressed(v, context);
                actual = v;
                expected = reference.Compressed(context, 4);
            }
            ASSERT_EQ(actual, expected) << "seed " << seed << ", read " << read << ", kind " << kind
                                        << ", context " << context;
            ASSERT_EQ(decoder.BitPosition(), reference.Consumed()) << "seed " << seed << ", read " << read;
            // This state decides whether the next plain byte is raw or coded, so a difference
            // would show only later.
            ASSERT_EQ(decoder.IsCoderInInitialState(), reference.IsInitial()) << "seed " << seed << ", read " << read;
        }
    }
}

// Streams that reach the far end of a dynamic context's table and its halving: symbols near the
// largest recorded one (65534), thousands of small ones (the total reaches the limit several times,
// with the long table in place), then large ones again, which the halving has dropped back to the
// escape. Decoded as written and with bytes damaged along the way.
TEST(BitStreamReferenceDecoder, LargeSymbolsAndHalvingDecodeAlike)
{
    struct Value
    {
        std::uint32_t context;
        unsigned width;
        std::uint32_t value;
    };
    std::mt19937 random(99);
    std::vector<Value> values;
    const auto addLarge = [&](int count) {
        for (int i = 0; i < count; ++i) {
            values.push_back({1, i % 3 == 0 ? 2u : 4u, std::uint32_t(65533 - random() % 12)});
            if (i % 5 == 0) {
                // Values from 65534 up are not recorded, so they take the escape each time.
                values.push_back({2, 4, std::uint32_t(60000 + random() % 6000)});
            }
        }
    };
    addLarge(300);
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t value = random() % 16 == 0 ? random() % 100 : random() % 3;
        values.push_back({1, i % 7 == 0 ? 1u : 4u, value});
        if (i % 9 == 0) {
            const std::uint32_t size = 1 + std::uint32_t(random() % 50);
            values.push_back({1024 + size, 4, std::uint32_t(random() % size)});
        }
    }
    addLarge(300);

    IFXBitStreamEncoder encoder;
    for (const Value& v : values) {
        const bool written = v.width == 1   ? encoder.WriteCompressedU8(v.context, std::uint8_t(v.value))
                             : v.width == 2 ? encoder.WriteCompressedU16(v.context, std::uint16_t(v.value))
                                            : encoder.WriteCompressedU32(v.context, v.value);
        ASSERT_TRUE(written);
    }
    const std::vector<std::uint8_t> encoded = encoder.Finish();

    for (bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "as written");
        std::vector<std::uint8_t> bytes = encoded;
        if (damaged) {
            for (int i = 0; i < 40; ++i) {
                // The XOR value is never 0, so each hit alters its byte.
                bytes[random() % bytes.size()] ^= std::uint8_t(1 + random() % 255);
            }
        }
        ReferenceDecoder reference(bytes);
        U3DRM_Decompressor decoder;
        decoder.SetData(Base_ByteView{bytes.data(), bytes.data() + bytes.size()});
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Value& v = values[i];
            std::uint32_t actual = 0;
            if (v.width == 1) {
                std::uint8_t value = 0;
                decoder.ReadCompressed(value, v.context);
                actual = value;
            } else if (v.width == 2) {
                std::uint16_t value = 0;
                decoder.ReadCompressed(value, v.context);
                actual = value;
            } else {
                decoder.ReadCompressed(actual, v.context);
            }
            const std::uint32_t expected = reference.Compressed(v.context, v.width);
            // Four bytes are handled apart because shifting a 32-bit 1 by 32 is undefined.
            const std::uint32_t mask = v.width == 4 ? 0xFFFFFFFFu : (1u << (8 * v.width)) - 1u;
            ASSERT_EQ(actual, expected & mask) << "value " << i;
            if (!damaged) {
                ASSERT_EQ(actual, v.value) << "value " << i;
            }
            ASSERT_EQ(decoder.BitPosition(), reference.Consumed()) << "value " << i;
        }
        // The first two values use contexts 1 and 2, so both histograms exist even when the data
        // is damaged.
        for (std::uint32_t context : {1u, 2u}) {
            const U3DRM_Decompressor::Histogram* histogram = decoder.FindHistogram(context);
            ASSERT_NE(histogram, nullptr);
            EXPECT_EQ(histogram->Total(), reference.Total(context));
            EXPECT_EQ(histogram->Length(), reference.Length(context));
            EXPECT_EQ(histogram->Count(65534), reference.Count(context, 65534));
        }
    }
}

} // namespace
