// Behaviour of U3DRM_Decompressor at its edges: empty and short data, the coder's initial state,
// the first escape, histogram growth and halving, plain contexts, malformed data, copies.

#include <IFXBitStreamEncoder.hxx>
#include <U3DRM_Decompressor.hxx>

#include <BaseError_UnexpectedFormat.hxx>

#include <gtest/gtest.h>

#include <list>
#include <random>
#include <string>
#include <vector>

using quelt::Base_ByteView;
using quelt::Base_String;
using quelt::internal::U3DRM_Decompressor;
using Histogram = U3DRM_Decompressor::Histogram;

namespace {

// The decoder reads its bytes in place, so the bytes given here stay until the test program ends.
void Load(U3DRM_Decompressor& decoder, std::vector<std::uint8_t> bytes)
{
    // A list never moves its elements when it grows, so views handed to decoders by earlier calls
    // stay valid. SetData also resets the decoder, which lets a test load the same one repeatedly.
    static std::list<std::vector<std::uint8_t>> kept;
    const std::vector<std::uint8_t>& data = kept.emplace_back(std::move(bytes));
    decoder.SetData(Base_ByteView{data.data(), data.data() + data.size()});
}

// Mirrors the low 8 bits and drops the others: 0x03 becomes 0xC0.
std::uint32_t ReverseByte(std::uint32_t byte)
{
    std::uint32_t reversed = 0;
    for (int bit = 0; bit < 8; ++bit) {
        reversed |= ((byte >> bit) & 1u) << (7 - bit);
    }
    return reversed;
}

// The standard fixes the output of mt19937 for a given seed, so a failing seed fails the same way
// on every platform.
std::vector<std::uint8_t> RandomBytes(unsigned seed, std::size_t count)
{
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(count);
    for (std::uint8_t& b : bytes) {
        b = std::uint8_t(random());
    }
    return bytes;
}

// Writes all values through one context and flushes the coder once at the end. For a dynamic
// context the first occurrence of a value therefore costs an escape plus the plain value, and
// later ones use the count it has gained.
std::vector<std::uint8_t> EncodeValues(std::uint32_t context, const std::vector<std::uint32_t>& values)
{
    IFXBitStreamEncoder encoder;
    for (std::uint32_t v : values) {
        EXPECT_TRUE(encoder.WriteCompressedU32(context, v));
    }
    return encoder.Finish();
}

::testing::AssertionResult IsConsistent(const Histogram& h)
{
    if (h.Length() < 32) {
        return ::testing::AssertionFailure() << "length " << h.Length();
    }
    // Symbol 0 is the escape. If its count fell to 0 it would have no share of the interval, and a
    // value not yet in the histogram could no longer be coded.
    if (h.Count(0) < 1 || h.Total() > 8191) {
        return ::testing::AssertionFailure() << "escape " << h.Count(0) << ", total " << h.Total();
    }
    // The cumulative frequency of a symbol is the sum of the counts below it, its own left out.
    // With counts of 2 for symbol 0 and 1 for symbol 6 it is 0 at 0, 2 from 1 to 6 and 3 from 7
    // on. The position one past the last symbol is valid and gives the total.
    std::uint32_t sum = 0;
    for (std::uint32_t s = 0; s < h.Length(); ++s) {
        if (h.CumulativeFrequency(s) != sum) {
            return ::testing::AssertionFailure() << "cumulative frequency of " << s << " is " << h.CumulativeFrequency(s)
                                                 << ", not " << sum;
        }
        sum += h.Count(s);
    }
    if (h.Total() != sum || h.CumulativeFrequency(h.Length()) != sum) {
        return ::testing::AssertionFailure() << "total " << h.Total() << ", not " << sum;
    }
    return ::testing::AssertionSuccess();
}

TEST(U3DRM_Decompressor, EmptyRangeReadsZeros)
{
    U3DRM_Decompressor decoder;
    decoder.SetData(Base_ByteView{});
    // The outputs start at 1, so a read that left its argument untouched would be noticed.
    std::uint8_t u8 = 1;
    std::uint16_t u16 = 1;
    std::uint32_t u32 = 1;
    std::int32_t i32 = 1;
    float f32 = 1;
    std::uint64_t u64 = 1;
    decoder.Read(u8);
    decoder.Read(u16);
    decoder.Read(u32);
    decoder.Read(i32);
    decoder.Read(f32);
    decoder.Read(u64);
    EXPECT_EQ(u8 + u16 + u32 + i32 + u64, 0u);
    EXPECT_EQ(f32, 0.0f);
    std::uint32_t compressed = 1;
    // A fresh dynamic context first yields its escape, then the value is read plainly, which past
    // the end is 0.
    decoder.ReadCompressed(compressed, 1);
    EXPECT_EQ(compressed, 0u);
    // With only zero bits the code lies at the bottom of the interval, which selects the first of
    // the 7 values.
    decoder.ReadCompressed(compressed, 1024 + 7);
    EXPECT_EQ(compressed, 0u);
}

TEST(U3DRM_Decompressor, ShortDataIsCompletedWithZeroBytes)
{
    U3DRM_Decompressor decoder;
    Load(decoder, {1, 2, 3, 4, 5});
    std::uint8_t first = 0;
    std::uint32_t word = 0;
    decoder.Read(first);
    decoder.Read(word); // crosses into the partial word
    EXPECT_EQ(first, 1);
    EXPECT_EQ(word, 0x05040302u);
    decoder.Read(word);
    EXPECT_EQ(word, 0u);
    // 8 + 32 + 32 bits: the position goes on counting past the 40 bits of data, while BitsLeft()
    // stops at 0.
    EXPECT_EQ(decoder.BitPosition(), 72u);
    EXPECT_EQ(decoder.DataBitCount(), 40u);
    EXPECT_EQ(decoder.BitsLeft(), 0u);

    // Unaligned fields: 4 bits then a 32-bit value straddling two words.
    Load(decoder, {0xA1, 0xB2, 0xC3, 0xD4, 0xE5});
    decoder.Read(first); // 8 bits
    std::uint16_t half = 0;
    decoder.Read(half);
    decoder.Read(word);
    // After the first byte, half takes B2 C3, low byte first. The next word starts at bit 24 with
    // D4, continues with E5 in the partial word, and gets two zero bytes from past the end.
    EXPECT_EQ(half, 0xC3B2);
    EXPECT_EQ(word, 0x000000E5D4u);
}

TEST(U3DRM_Decompressor, BitPositionCountsPendingUnderflowBits)
{
    // Bit 0 clear and every later bit set: the code stays at 0x7FFF, inside the middle third of the
    // interval, so the middle symbol of a three-symbol context is decoded again and again without
    // settling a bit, each time deferring underflow bits. Those bits are consumed all the same.
    U3DRM_Decompressor decoder;
    Load(decoder, {0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(decoder.DataBitCount(), 32u);
    std::uint32_t symbol = 0;
    decoder.ReadSymbol(symbol, 1024 + 3);
    EXPECT_EQ(symbol, 2u);
    EXPECT_FALSE(decoder.IsCoderInInitialState());
    // The middle third of the full interval straddles its midpoint, so no leading bit is settled;
    // the one bit counted is a deferred one.
    EXPECT_EQ(decoder.BitPosition(), 1u);
    EXPECT_EQ(decoder.BitsLeft(), 31u);
    std::uint64_t previous = decoder.BitPosition();
    // Each of the 40 symbols has to add at least one bit to the one already counted, so the
    // position reaches 41 or more and must pass the 32 bits of data.
    for (int i = 0; i < 40; ++i) {
        decoder.ReadSymbol(symbol, 1024 + 3);
        ASSERT_GT(decoder.BitPosition(), previous) << "symbol " << i << " consumed nothing";
        previous = decoder.BitPosition();
    }
    EXPECT_GT(decoder.BitPosition(), decoder.DataBitCount());
    EXPECT_EQ(decoder.BitsLeft(), 0u);
}

TEST(U3DRM_Decompressor, BitPositionMirrorsTheEncoder)
{
    // After every value the decoder has consumed exactly the bits the encoder put or deferred for
    // it, so a well-formed block never runs past its data.
    std::mt19937 random(17);
    IFXBitStreamEncoder encoder;
    struct Written { std::uint32_t context, value; std::uint64_t position; };
    std::vector<Written> written;
    for (int i = 0; i < 5000; ++i) {
        const unsigned kind = random() % 4;
        // Four kinds are mixed: the middle of three static values, which tends to defer bits;
        // small values in dynamic contexts 1 and 2; static contexts of 1 to 5000 values; and plain
        // 32-bit words in context 0. In the third kind context - 1024 is at least 1, so the
        // remainder is defined and the value stays below the context's size.
        const std::uint32_t context = kind == 0 ? 1024 + 3 : kind == 1 ? 1 + random() % 2 : kind == 2 ? 1024 + 1 + random() % 5000 : 0;
        const std::uint32_t value = kind == 0 ? 1 : kind == 1 ? random() % 6 : kind == 2 ? random() % (context - 1024) : random();
        ASSERT_TRUE(encoder.WriteCompressedU32(context, value));
        // The position is noted right after the write, deferred bits included, so entry i can be
        // compared right after read i.
        written.push_back({context, value, encoder.BitPosition()});
    }
    const std::vector<std::uint8_t> bytes = encoder.Finish();
    U3DRM_Decompressor decoder;
    Load(decoder, bytes);
    for (std::size_t i = 0; i < written.size(); ++i) {
        std::uint32_t value = 0;
        decoder.ReadCompressed(value, written[i].context);
        ASSERT_EQ(value, written[i].value) << i;
        ASSERT_EQ(decoder.BitPosition(), written[i].position) << i;
    }
    EXPECT_GE(decoder.BitsLeft(), 16u); // the flushed code bits at least
}

TEST(U3DRM_Decompressor, PastTheEndEverythingIsZeroAndInRange)
{
    U3DRM_Decompressor decoder;
    Load(decoder, {0xAA, 0xBB, 0xCC});
    std::uint32_t word = 0;
    decoder.Read(word);
    EXPECT_EQ(word, 0x00CCBBAAu);
    std::uint32_t any = 0;
    for (int i = 0; i < 100; ++i) {
        decoder.Read(word);
        // Collects every bit seen, so a single set bit in any of the 100 words shows up in the one
        // check after the loop.
        any |= word;
    }
    EXPECT_EQ(any, 0u);

    // With the coder busy the tail still decodes into the contexts' ranges.
    Load(decoder, RandomBytes(3, 7));
    // The 7 bytes are used up within the first rounds; the others run on zero bits alone. The
    // dynamic context goes on adapting meanwhile, which is why its histogram is checked at the
    // end.
    for (int i = 0; i < 1000; ++i) {
        decoder.ReadCompressed(word, 1024 + 37);
        ASSERT_LT(word, 37u);
        decoder.ReadCompressed(word, 2);
        decoder.Read(word);
    }
    EXPECT_TRUE(IsConsistent(*decoder.FindHistogram(2)));
}

TEST(U3DRM_Decompressor, Context8AtTheInitialStateIsTheRawByte)
{
    U3DRM_Decompressor decoder;
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        Load(decoder, {std::uint8_t(byte), 0x5A, 0xC3, 0x0F});
        std::uint32_t symbol = 0;
        decoder.ReadSymbol(symbol, U3DRM_Decompressor::Context8);
        // The coder takes the lowest bit of a byte first, as the highest bit of its code, and
        // symbols start at 1. Byte 0x01 thus gives 0x80 + 1 = 129, and 128 reversed is 0x01 again.
        ASSERT_EQ(ReverseByte(symbol - 1), byte);
        // One of 256 equal shares settles exactly 8 bits and leaves the full interval behind it,
        // so the coder is back where it started.
        ASSERT_EQ(decoder.BitPosition(), 8u);
        ASSERT_TRUE(decoder.IsCoderInInitialState());
    }
}

TEST(U3DRM_Decompressor, FirstEscapeCostsNoBits)
{
    U3DRM_Decompressor decoder;
    Load(decoder, RandomBytes(1, 16));
    std::uint32_t symbol = 99;
    // A new context holds nothing but the escape with a count of 1. That symbol fills the whole
    // interval, so decoding it settles no bit, whatever the data.
    decoder.ReadSymbol(symbol, 1);
    EXPECT_EQ(symbol, 0u);
    EXPECT_EQ(decoder.BitPosition(), 0u);
    EXPECT_TRUE(decoder.IsCoderInInitialState());
    const Histogram* h = decoder.FindHistogram(1);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Length(), 32u);
    // The initial 1 plus the escape just decoded.
    EXPECT_EQ(h->Count(0), 2);
    EXPECT_EQ(h->Total(), 2);
}

TEST(U3DRM_Decompressor, FirstValueEscapesThenIsCoded)
{
    U3DRM_Decompressor decoder;
    Load(decoder, EncodeValues(1, {5, 5}));
    std::uint32_t value = 0;
    decoder.ReadCompressed(value, 1);
    EXPECT_EQ(value, 5u);
    EXPECT_EQ(decoder.BitPosition(), 32u); // the escape is free, the value plain
    const Histogram* h = decoder.FindHistogram(1);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Count(0), 2);
    // Value 5 is counted as symbol 6, because symbol 0 is the escape. The total of 3 is the
    // escape's 2 plus this 1.
    EXPECT_EQ(h->Count(6), 1);
    EXPECT_EQ(h->Total(), 3);

    decoder.ReadCompressed(value, 1);
    EXPECT_EQ(value, 5u);
    // The value now has a share of its own, so the second 5 is decoded directly and only Count(6)
    // and the total go up.
    EXPECT_EQ(h->Count(0), 2); // no second escape
    EXPECT_EQ(h->Count(6), 2);
    EXPECT_EQ(h->Total(), 4);
}

TEST(U3DRM_Decompressor, LargeEscapedValuesAreDeliveredButNotCounted)
{
    struct Case { std::uint32_t value; int width; std::uint16_t escapeCount; };
    // escapeCount starts from the initial 1. 65533 escapes once and is then known, giving 2. 65534
    // is never counted, so both occurrences escape, giving 3. 0xFFFFFFFF adds 2 for its escapes
    // and 2 for its symbol, which wraps to 0, giving 5.
    const Case cases[] = {
        {65533, 32, 2},      // symbol 65534: the largest that is counted
        {65534, 32, 3}, {0xFFFFFFFE, 32, 3}, {65534, 16, 3}, {0xFFFF, 16, 3},
        {0xFFFFFFFF, 32, 5}, // symbol wraps to the escape: two escapes plus the wrapped symbol twice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        IFXBitStreamEncoder encoder;
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(c.width == 32 ? encoder.WriteCompressedU32(1, c.value)
                                      : encoder.WriteCompressedU16(1, std::uint16_t(c.value)));
        }
        const std::vector<std::uint8_t> bytes = encoder.Finish();
        U3DRM_Decompressor decoder;
        Load(decoder, bytes);
        for (int i = 0; i < 2; ++i) {
            std::uint32_t value = 0;
            // The width selects the overload. In 16 bits 0xFFFF does not wrap to the escape: its
            // count ends at 3, not at 5 as for 0xFFFFFFFF.
            if (c.width == 32) {
                decoder.ReadCompressed(value, 1);
            } else {
                std::uint16_t v16 = 0;
                decoder.ReadCompressed(v16, 1);
                value = v16;
            }
            EXPECT_EQ(value, c.value);
        }
        const Histogram* h = decoder.FindHistogram(1);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->Count(0), c.escapeCount);
        EXPECT_TRUE(IsConsistent(*h));
        if (c.value == 65533) {
            EXPECT_EQ(h->Count(65534), 2);
        } else {
            EXPECT_EQ(h->Total(), h->Count(0)) << "only the escape is counted";
        }
    }
}

TEST(U3DRM_Decompressor, GrowthKeepsEveryEarlierCount)
{
    std::vector<std::uint32_t> values;
    // Values 0 to 30 are symbols 1 to 31 and just fill the initial length of 32. They occur 1 to 4
    // times each, so that a count moved to a wrong symbol can be seen. The total is 1 + 31 escapes
    // + 76 values = 108, far from the limit at which counts are halved.
    for (std::uint32_t v = 0; v < 31; ++v) {
        values.insert(values.end(), v % 4 + 1, v);
    }
    // Symbol 41 lies outside a histogram of 32, so this last value forces the growth. The loop
    // below stops short of it.
    values.push_back(40);
    U3DRM_Decompressor decoder;
    Load(decoder, EncodeValues(1, values));
    std::uint32_t value = 0;
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        decoder.ReadCompressed(value, 1);
        ASSERT_EQ(value, values[i]);
    }
    // Has to be a copy: the next read changes the decoder's own histogram.
    const Histogram before = *decoder.FindHistogram(1);
    EXPECT_EQ(before.Length(), 32u);
    decoder.ReadCompressed(value, 1);
    EXPECT_EQ(value, 40u);
    const Histogram& after = *decoder.FindHistogram(1);
    ASSERT_EQ(after.Length(), 73u);
    EXPECT_TRUE(IsConsistent(after));
    EXPECT_EQ(after.Count(41), 1);
    EXPECT_EQ(after.Count(0), before.Count(0) + 1);
    for (std::uint32_t s = 1; s < 32; ++s) {
        EXPECT_EQ(after.Count(s), before.Count(s)) << s;
    }
}

TEST(U3DRM_Decompressor, HalvingAt8191DropsRareSymbolsToTheEscape)
{
    std::vector<std::uint32_t> values = {3};
    // The 3 leaves a total of 3 and the first 0 raises it to 5. Each further 0 adds 1, so 8191 is
    // reached after 8187 zeros and the next one triggers the halving; 8300 leaves some to spare.
    values.insert(values.end(), 8300, 0);
    values.push_back(3);
    U3DRM_Decompressor decoder;
    Load(decoder, EncodeValues(1, values));
    std::uint32_t value = 0;
    bool halved = false;
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        const Histogram* h = decoder.FindHistogram(1);
        // Before the first read the context has no histogram yet, hence the null check. The escape
        // count has to be taken now, since the read below changes it.
        const bool atLimit = h != nullptr && h->Total() == 8191;
        const std::uint16_t escapes = atLimit ? h->Count(0) : 0;
        decoder.ReadCompressed(value, 1);
        ASSERT_EQ(value, values[i]);
        h = decoder.FindHistogram(1);
        ASSERT_TRUE(IsConsistent(*h));
        if (atLimit) {
            halved = true;
            EXPECT_EQ(h->Count(4), 0);              // value 3 had a count of 1
            // Two escapes made the count 3, which becomes 3 / 2 + 1 = 2: the added 1 keeps the
            // escape decodable. Value 0 goes from 8187 to about half, so the total ends near 4096.
            EXPECT_EQ(h->Count(0), escapes / 2 + 1);
            EXPECT_LT(h->Total(), 4200);
        }
    }
    // Without this the checks at the limit could be skipped unnoticed.
    ASSERT_TRUE(halved);
    const std::uint16_t escapes = decoder.FindHistogram(1)->Count(0);
    // The halving took value 3's count of 1 to 0, so it has no share left and has to come through
    // the escape again, as if new.
    decoder.ReadCompressed(value, 1);
    EXPECT_EQ(value, 3u);
    EXPECT_EQ(decoder.FindHistogram(1)->Count(0), escapes + 1); // escaped again
    EXPECT_EQ(decoder.FindHistogram(1)->Count(4), 1u);
}

TEST(U3DRM_Decompressor, PlainContextsReadPlainly)
{
    const std::vector<std::uint8_t> bytes = RandomBytes(5, 12);
    // Context 0 and everything from 17407 up bypass the coder; the static contexts end at 17406,
    // which has 16382 values.
    for (std::uint32_t context : {0u, 17407u, 0xFFFFFFFFu}) {
        U3DRM_Decompressor decoder;
        Load(decoder, bytes);
        std::uint32_t u32 = 0;
        std::uint16_t u16 = 0;
        std::uint8_t u8 = 0;
        decoder.ReadCompressed(u32, context);
        decoder.ReadCompressed(u16, context);
        decoder.ReadCompressed(u8, context);
        // Fields are stored low byte first. The cast keeps a top byte of 0x80 or more from being
        // shifted into the sign of an int.
        EXPECT_EQ(u32, bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t(bytes[3]) << 24);
        EXPECT_EQ(u16, bytes[4] | bytes[5] << 8);
        EXPECT_EQ(u8, bytes[6]);
        EXPECT_EQ(decoder.BitPosition(), 56u);
        EXPECT_TRUE(decoder.IsCoderInInitialState());
    }
}

TEST(U3DRM_Decompressor, StaticContextForNeverWraps)
{
    struct Case { std::uint32_t count; std::uint32_t context; };
    // The result is 1024 + count, held at 17407. Unchecked, 0xFFFFFC00 would wrap to context 0 and
    // 0xFFFFFC01 to context 1, a dynamic one.
    const Case cases[] = {
        {0, 1024}, {1, 1025}, {16382, 17406}, {16383, 17407}, {20000, 17407},
        {0xFFFFFC00, 17407}, {0xFFFFFC01, 17407}, {0xFFFFFFFF, 17407},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U3DRM_Decompressor::StaticContextFor(c.count), c.context) << c.count;
    }

    // Counts whose 1024 + count would wrap into the dynamic contexts give plain values, also with
    // the coder busy and the shading id's dynamic context in use.
    for (std::uint32_t count : {0xFFFFFC01u, 0xFFFFFFFFu}) {
        const std::uint32_t context = U3DRM_Decompressor::StaticContextFor(count);
        IFXBitStreamEncoder encoder;
        // Plain and coded values alternate so that a plain read is also tried with the coder
        // outside its initial state. The shading ids around it show that their context was neither
        // used nor disturbed by the large count. 0xFFFFFC00 is the highest index that a count of
        // 0xFFFFFC01 allows.
        ASSERT_TRUE(encoder.WriteCompressedU32(U3DRM_Decompressor::ShadingIdContext, 0));
        ASSERT_TRUE(encoder.WriteCompressedU32(1024 + 3, 1));
        ASSERT_TRUE(encoder.WriteCompressedU32(context, 0xFFFFFC00u));
        ASSERT_TRUE(encoder.WriteCompressedU32(U3DRM_Decompressor::ShadingIdContext, 0));
        ASSERT_TRUE(encoder.WriteCompressedU32(context, 7));
        const std::vector<std::uint8_t> bytes = encoder.Finish();
        U3DRM_Decompressor decoder;
        Load(decoder, bytes);
        std::uint32_t value = 1;
        decoder.ReadCompressed(value, U3DRM_Decompressor::ShadingIdContext);
        EXPECT_EQ(value, 0u);
        decoder.ReadCompressed(value, 1024 + 3);
        EXPECT_EQ(value, 1u);
        decoder.ReadCompressed(value, context);
        EXPECT_EQ(value, 0xFFFFFC00u);
        decoder.ReadCompressed(value, U3DRM_Decompressor::ShadingIdContext);
        EXPECT_EQ(value, 0u);
        decoder.ReadCompressed(value, context);
        EXPECT_EQ(value, 7u);
    }
}

TEST(U3DRM_Decompressor, MalformedDataStaysWithinEveryContext)
{
    for (unsigned seed = 0; seed < 50; ++seed) {
        U3DRM_Decompressor decoder;
        Load(decoder, RandomBytes(seed, 256));
        std::mt19937 random(seed);
        for (int i = 0; i < 400; ++i) {
            // 1 to 16382 values, the full span of static contexts that are really coded.
            const std::uint32_t size = 1 + random() % 16382;
            std::uint32_t value = 0;
            decoder.ReadCompressed(value, 1024 + size);
            ASSERT_LT(value, size);
            std::uint32_t symbol = 0;
            const std::uint32_t context = 1 + random() % 3;
            // ReadSymbol leaves the plain value after an escape unread, so the following reads
            // take it for coded data. The reads drift further from any valid stream, yet each
            // result has to stay inside its context.
            decoder.ReadSymbol(symbol, context);
            const Histogram* h = decoder.FindHistogram(context);
            ASSERT_TRUE(h == nullptr || symbol < h->Length());
            decoder.ReadCompressed(value, 1 + random() % 3);
        }
        // By now 400 rounds with two picks each have used all three contexts, so each has a
        // histogram to look at.
        for (std::uint32_t context = 1; context <= 3; ++context) {
            ASSERT_TRUE(IsConsistent(*decoder.FindHistogram(context)));
        }
    }
}

TEST(U3DRM_Decompressor, EmptyStaticContextDeliversZeroAndConsumesNothing)
{
    IFXBitStreamEncoder encoder;
    for (std::uint32_t v = 0; v < 50; ++v) {
        encoder.WriteCompressedU32(1024 + 50, v);
    }
    const std::vector<std::uint8_t> bytes = encoder.Finish();
    U3DRM_Decompressor decoder;
    Load(decoder, bytes);
    std::uint32_t value = 0;
    for (std::uint32_t v = 0; v < 50; ++v) {
        // Read before every coded value: if the empty context took one bit or moved the interval,
        // the values after it would come out wrong.
        decoder.ReadCompressed(value, 1024);
        ASSERT_EQ(value, 0u);
        decoder.ReadCompressed(value, 1024 + 50);
        ASSERT_EQ(value, v);
    }
}

TEST(U3DRM_Decompressor, SetDataStartsOverWithFreshContexts)
{
    const std::vector<std::uint32_t> values = {4, 4, 1, 4, 1, 9, 0, 4};
    const std::vector<std::uint8_t> bytes = EncodeValues(1, values);
    U3DRM_Decompressor decoder;
    for (int pass = 0; pass < 2; ++pass) {
        Load(decoder, bytes);
        // A histogram exists only once its context has been read. Counts left from the first pass
        // would give the escape and the value 4 other shares than the encoder used, and the second
        // pass would decode differently.
        EXPECT_EQ(decoder.FindHistogram(1), nullptr);
        EXPECT_EQ(decoder.BitPosition(), 0u);
        EXPECT_TRUE(decoder.IsCoderInInitialState());
        for (std::uint32_t expected : values) {
            std::uint32_t value = 0;
            decoder.ReadCompressed(value, 1);
            EXPECT_EQ(value, expected);
        }
    }
}

TEST(U3DRM_Decompressor, ReadStringAppends)
{
    U3DRM_Decompressor decoder;
    Load(decoder, {'x', 'y', 'z'});
    Base_String text = "ab";
    // A length of 0 neither clears the text nor moves the position.
    decoder.ReadString(text, 0);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(decoder.BitPosition(), 0u);
    decoder.ReadString(text, 2);
    EXPECT_EQ(text, "abxy");
}

TEST(U3DRM_Decompressor, AStringPastTheEndOfTheDataRaises)
{
    U3DRM_Decompressor decoder;
    Base_String text;
    decoder.SetData(Base_ByteView{});
    // Unlike Read, which completes short data with zeros, a string is refused when its characters
    // are not all there.
    EXPECT_THROW(decoder.ReadString(text, 3), quelt::BaseError_UnexpectedFormat);
    decoder.ReadString(text, 0); // nothing to read, nothing past the end

    // Plain bytes: a string that ends with the data is read, one byte more is not.
    const std::vector<std::uint8_t> bytes = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    Load(decoder, bytes);
    std::uint16_t skipped = 0;
    // Uses 2 of the 8 bytes: 6 characters then end exactly with the data, and 7 need one byte too
    // many.
    decoder.Read(skipped);
    text.clear();
    decoder.ReadString(text, 6);
    EXPECT_EQ(text, "cdefgh");
    Load(decoder, bytes);
    decoder.Read(skipped);
    EXPECT_THROW(decoder.ReadString(text, 7), quelt::BaseError_UnexpectedFormat);

    // Coded bytes, with the coder busy: a string of the encoder reads back, and the same string
    // claimed longer than the data raises.
    for (std::uint16_t extra : {std::uint16_t(0), std::uint16_t(40)}) {
        SCOPED_TRACE(extra);
        IFXBitStreamEncoder encoder;
        // Takes the coder out of its initial state, so the string that follows is coded rather
        // than stored as plain bytes.
        ASSERT_TRUE(encoder.WriteCompressedU32(1024 + 3, 1));
        const std::string name = "a name written while the coder is busy";
        ASSERT_TRUE(encoder.WriteString(name));
        const std::vector<std::uint8_t> coded = encoder.Finish();
        Load(decoder, coded);
        std::uint32_t value = 0;
        decoder.ReadCompressed(value, 1024 + 3);
        std::uint16_t length = 0;
        // The encoder puts the length ahead of the characters, and ReadString does not read it
        // itself. The name has 38 characters; an extra of 40 asks for 78.
        decoder.Read(length);
        ASSERT_EQ(length, name.size());
        text.clear();
        if (extra == 0) {
            decoder.ReadString(text, length);
            EXPECT_EQ(std::string(text.begin(), text.end()), name);
        } else {
            EXPECT_THROW(decoder.ReadString(text, std::uint16_t(length + extra)), quelt::BaseError_UnexpectedFormat);
        }
    }
}

TEST(U3DRM_Decompressor, CopyMadeMidBlockDecodesTheSameRest)
{
    std::vector<std::uint32_t> values;
    std::mt19937 random(11);
    for (int i = 0; i < 400; ++i) {
        // Only 20 different values, so by the middle the histogram holds counts that the rest
        // depends on.
        values.push_back(random() % 20);
    }
    const std::vector<std::uint8_t> bytes = EncodeValues(1, values);
    U3DRM_Decompressor decoder;
    Load(decoder, bytes);
    std::uint32_t value = 0;
    for (int i = 0; i < 200; ++i) {
        decoder.ReadCompressed(value, 1);
    }
    // Has to take over the coder's interval, its position and the counts gathered over the first
    // 200 values.
    U3DRM_Decompressor copy = decoder;
    for (int i = 200; i < 400; ++i) {
        std::uint32_t fromCopy = 0;
        // The two decoders take turns on purpose: if they shared a histogram, each value would be
        // counted twice and both would leave the encoder's track.
        copy.ReadCompressed(fromCopy, 1);
        decoder.ReadCompressed(value, 1);
        ASSERT_EQ(fromCopy, values[i]);
        ASSERT_EQ(value, values[i]);
    }
    EXPECT_EQ(copy.BitPosition(), decoder.BitPosition());
}

} // namespace
