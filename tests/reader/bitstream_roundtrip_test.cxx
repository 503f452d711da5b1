// Blocks written with IFXBitStreamEncoder read back with U3DRM_Decompressor, value for value.

#include <IFXBitStreamEncoder.hxx>
#include <U3DRM_Decompressor.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using quelt::Base_ByteView;
using quelt::Base_String;
using quelt::internal::U3DRM_Decompressor;

namespace {

// The order matters: RandomOps picks a plain kind by casting 0 to 5, so the six fixed-width plain
// kinds must stay in front of String.
enum class Kind { U8, U16, U32, I32, F32, U64, String, CompressedU8, CompressedU16, CompressedU32, Symbol };

// One field of a block: what the encoder writes and what the decoder must read back.
struct Op
{
    // The value holds the unsigned bit pattern, also for I32 and F32, and must already be cut to
    // the width of its kind, because DecodesBack compares it whole. Strings use only the text.
    Kind kind;
    std::uint32_t context = 0;
    std::uint64_t value = 0;
    std::string text;
};

Op Plain(Kind kind, std::uint64_t value) { return Op{kind, 0, value, {}}; }
Op Text(std::string text) { return Op{Kind::String, 0, 0, std::move(text)}; }
Op Compressed32(std::uint32_t context, std::uint32_t value) { return Op{Kind::CompressedU32, context, value, {}}; }
Op Compressed16(std::uint32_t context, std::uint16_t value) { return Op{Kind::CompressedU16, context, value, {}}; }
Op Compressed8(std::uint32_t context, std::uint8_t value) { return Op{Kind::CompressedU8, context, value, {}}; }
Op Symbol(std::uint32_t context, std::uint32_t symbol) { return Op{Kind::Symbol, context, symbol, {}}; }

// Floats are kept and compared as bits, which tells -0 from 0 and lets a NaN match itself. The
// copy through memcpy avoids reading an object through a pointer of another type.
float FloatFromBits(std::uint32_t bits)
{
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

std::uint32_t BitsOfFloat(float f)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

struct EncodedBlock
{
    // Finish fills this up to a multiple of four bytes, while dataSize counts only the bytes that
    // carry data.
    std::vector<std::uint8_t> bytes; // padded
    std::size_t dataSize = 0;
};

EncodedBlock Encode(const std::vector<Op>& ops)
{
    IFXBitStreamEncoder encoder;
    for (const Op& op : ops) {
        // Stays true for the writers that return nothing. A refused write is reported as a
        // failure, but the remaining ops are still encoded.
        bool written = true;
        switch (op.kind) {
        case Kind::U8: encoder.WriteU8(std::uint8_t(op.value)); break;
        case Kind::U16: encoder.WriteU16(std::uint16_t(op.value)); break;
        case Kind::U32: encoder.WriteU32(std::uint32_t(op.value)); break;
        case Kind::I32: encoder.WriteI32(std::int32_t(std::uint32_t(op.value))); break;
        case Kind::F32: encoder.WriteF32(FloatFromBits(std::uint32_t(op.value))); break;
        case Kind::U64: encoder.WriteU64(op.value); break;
        case Kind::String: written = encoder.WriteString(op.text); break;
        case Kind::CompressedU8: written = encoder.WriteCompressedU8(op.context, std::uint8_t(op.value)); break;
        case Kind::CompressedU16: written = encoder.WriteCompressedU16(op.context, std::uint16_t(op.value)); break;
        case Kind::CompressedU32: written = encoder.WriteCompressedU32(op.context, std::uint32_t(op.value)); break;
        case Kind::Symbol: written = encoder.WriteSymbol(op.context, std::uint32_t(op.value)); break;
        }
        EXPECT_TRUE(written);
    }
    EncodedBlock block;
    block.bytes = encoder.Finish(block.dataSize);
    return block;
}

// Decodes the ops from the block's data (without its padding) and reports the first mismatch.
::testing::AssertionResult DecodesBack(const EncodedBlock& block, const std::vector<Op>& ops)
{
    // The padding must bring the size to a multiple of four with at most three bytes, so 11 data
    // bytes make a block of 12.
    if (block.bytes.size() % 4 != 0 || block.dataSize > block.bytes.size() || block.bytes.size() - block.dataSize >= 4) {
        return ::testing::AssertionFailure() << "bad padding: " << block.dataSize << " in " << block.bytes.size();
    }
    U3DRM_Decompressor decoder;
    // Only the data is handed over, so a decoder that needed the padding would be noticed.
    decoder.SetData(Base_ByteView{block.bytes.data(), block.bytes.data() + block.dataSize});
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const Op& op = ops[i];
        std::uint64_t got = 0;
        Base_String text;
        switch (op.kind) {
        case Kind::U8: { std::uint8_t v; decoder.Read(v); got = v; break; }
        case Kind::U16: { std::uint16_t v; decoder.Read(v); got = v; break; }
        case Kind::U32: { std::uint32_t v; decoder.Read(v); got = v; break; }
        // Without the cast to unsigned, -2 would widen to 0xFFFFFFFFFFFFFFFE and not match the
        // stored 0xFFFFFFFE.
        case Kind::I32: { std::int32_t v; decoder.Read(v); got = std::uint32_t(v); break; }
        case Kind::F32: { float v; decoder.Read(v); got = BitsOfFloat(v); break; }
        case Kind::U64: { std::uint64_t v; decoder.Read(v); got = v; break; }
        case Kind::String: {
            // The length that WriteString puts in front is an ordinary U16 and has to be read
            // first. The comparison goes by length, so zeros inside the text count, and the
            // continue skips the numeric check.
            std::uint16_t length = 0;
            decoder.Read(length);
            decoder.ReadString(text, length);
            if (std::string(text.begin(), text.end()) != op.text) {
                return ::testing::AssertionFailure() << "op " << i << ": string differs";
            }
            continue;
        }
        case Kind::CompressedU8: { std::uint8_t v; decoder.ReadCompressed(v, op.context); got = v; break; }
        case Kind::CompressedU16: { std::uint16_t v; decoder.ReadCompressed(v, op.context); got = v; break; }
        case Kind::CompressedU32: { std::uint32_t v; decoder.ReadCompressed(v, op.context); got = v; break; }
        case Kind::Symbol: { std::uint32_t v; decoder.ReadSymbol(v, op.context); got = v; break; }
        }
        // Stops at the first difference, since the reads after it could be out of step with the
        // stream.
        if (got != op.value) {
            return ::testing::AssertionFailure() << "op " << i << " (kind " << int(op.kind) << ", context "
                                                 << op.context << "): expected " << op.value << ", got " << got;
        }
    }
    return ::testing::AssertionSuccess();
}

void Append(std::vector<Op>& to, const std::vector<Op>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

std::vector<Op> PlainValuesOfEveryWidth()
{
    return {Plain(Kind::U8, 0), Plain(Kind::U8, 0xA5), Plain(Kind::U8, 0xFF),
            Plain(Kind::U16, 0x1234), Plain(Kind::U16, 0xFFFF),
            Plain(Kind::U32, 0xDEADBEEF), Plain(Kind::U32, 0), Plain(Kind::I32, 0xFFFFFFFE),
            Plain(Kind::F32, BitsOfFloat(-63.0026f)), Plain(Kind::F32, BitsOfFloat(1.0e-30f)),
            Plain(Kind::U64, 0x0123456789ABCDEFull), Plain(Kind::U64, ~0ull)};
}

std::vector<Op> Strings()
{
    // The 300 bytes need both bytes of the length, and the explicit count of 3 keeps the
    // constructor from stopping at the embedded zero.
    return {Text(""), Text("LightBoxModel"), Text(std::string(300, '\xE9')), Text(std::string("a\0b", 3))};
}

// Covers both ends of the range and two values inside it, then repeats the ends. The size must be
// at least 1, or size - 1 would wrap.
std::vector<Op> StaticValues(std::uint32_t size)
{
    const std::uint32_t context = U3DRM_Decompressor::StaticContextBase + size;
    std::vector<Op> ops;
    for (std::uint32_t v : {0u, size - 1, size / 2, size / 3, 0u, size - 1, size - 1}) {
        ops.push_back(Compressed32(context, v));
    }
    return ops;
}

// 0, 1, 2, ..., count - 1, each the given number of times, interleaved.
std::vector<Op> DynamicRun(std::uint32_t context, std::uint32_t count, int repeats)
{
    std::vector<Op> ops;
    // The first round meets each value as new and goes through the escape; later rounds can code
    // it from the histogram. Value v is recorded as symbol v + 1.
    for (int r = 0; r < repeats; ++r) {
        for (std::uint32_t v = 0; v < count; ++v) {
            ops.push_back(Compressed32(context, v));
        }
    }
    return ops;
}

struct RoundTripCase
{
    const char* name;
    std::vector<Op> ops;
};

std::vector<RoundTripCase> RoundTripCases()
{
    std::vector<RoundTripCase> cases;
    cases.push_back({"plain values at the initial state", PlainValuesOfEveryWidth()});
    cases.push_back({"strings at the initial state", Strings()});
    // Size 1 gives its only symbol the whole interval and so takes no bits. 16382 belongs to
    // context 17406, the last static one; 17407 is already plain.
    for (std::uint32_t size : {1u, 2u, 3u, 255u, 256u, 16382u}) {
        cases.push_back({"static context", StaticValues(size)});
    }
    // From the initial state each context 0 symbol takes exactly 8 bits, because 256 divides the
    // interval of 65536 evenly, and leaves that state intact. The values written with context 0
    // are therefore raw bytes here.
    cases.push_back({"context 0 symbols and values", {Symbol(0, 1), Symbol(0, 256), Compressed32(0, 0x80000001),
                                                     Compressed16(0, 0xFFFF), Compressed8(0, 7), Symbol(0, 129)}});
    // The opening value has a real static context with 76 symbols and leaves the coder busy: 5
    // narrows the interval to 0x10D7..0x1434, five bits settle and 0x1AE0..0x869F remains. The
    // plain values after it are thus coded, not raw.
    cases.push_back({"contexts above the last static one are plain",
                     {Compressed32(1100, 5), Compressed32(17407, 0xFFFFFFFF), Compressed16(0xFFFFFFFF, 3),
                      Compressed8(20000, 200), Compressed32(17407, 12345)}});
    // The first 0, 5 and 7 each need an escape followed by four plain bytes, while the repeats are
    // coded directly.
    cases.push_back({"first-time escapes then repeats", {Compressed32(1, 0), Compressed32(1, 0), Compressed32(1, 5),
                                                         Compressed32(1, 5), Compressed32(1, 0), Compressed32(1, 7)}});
    cases.push_back({"a repeated symbol", DynamicRun(3, 1, 500)});
    // The table starts with 32 entries. Value 31 is symbol 32 and extends it to 64, then value 63
    // is symbol 64 and extends it to 96, which holds the rest.
    cases.push_back({"growth past 32 entries", DynamicRun(2, 80, 3)});
    {
        std::vector<Op> ops = DynamicRun(5, 20, 3);
        // 40 is symbol 41, beyond the 32 entries in place, so the table grows to 73; its second
        // use is found there. 1000 makes the table grow once more, to 1033, before the small
        // values return.
        Append(ops, {Compressed32(5, 40), Compressed32(5, 3), Compressed32(5, 40), Compressed32(5, 1000)});
        Append(ops, DynamicRun(5, 20, 1));
        cases.push_back({"an escape of 40 among small symbols", ops});
    }
    {
        // Enough symbols to halve the counts several times, with rare ones that fall back to 0.
        std::vector<Op> ops;
        for (int i = 0; i < 30000; ++i) {
            ops.push_back(Compressed32(7, i % 13 == 0 ? std::uint32_t(20 + i % 7) : std::uint32_t(i % 3)));
        }
        cases.push_back({"halving at 8191", ops});
    }
    // 65533 is recorded as symbol 65534, the largest one, so its repeat is coded directly. From
    // 65534 up to 0xFFFFFFFE nothing is recorded and each repeat escapes again. The 8-bit 255 is
    // symbol 256 and is recorded like any small value.
    cases.push_back({"large escaped values are not added",
                     {Compressed32(9, 65533), Compressed32(9, 65533), Compressed32(9, 65534), Compressed32(9, 65534),
                      Compressed32(9, 65535), Compressed32(9, 0xFFFFFFFE), Compressed32(9, 0xFFFFFFFE),
                      Compressed16(10, 65534), Compressed16(10, 65534), Compressed16(10, 0xFFFF),
                      Compressed16(10, 0xFFFF), Compressed8(11, 255), Compressed8(11, 255)}});
    // Adding 1 wraps to 0, the escape's own symbol, so each of these raises the escape count
    // twice: once for the escape and once for the value. The 4s between them show whether encoder
    // and decoder still share the same totals.
    cases.push_back({"32-bit 0xFFFFFFFF adds to the escape",
                     {Compressed32(12, 0xFFFFFFFF), Compressed32(12, 0xFFFFFFFF), Compressed32(12, 4),
                      Compressed32(12, 0xFFFFFFFF), Compressed32(12, 4)}});
    {
        // Every kind of value while the coder is busy, so plain bytes go through Context8.
        std::vector<Op> ops = {Compressed32(1, 3), Compressed32(1024 + 100, 42)};
        Append(ops, PlainValuesOfEveryWidth());
        Append(ops, Strings());
        Append(ops, StaticValues(3));
        // The width matters only for the plain bytes after an escape. 3 is known to context 1 by
        // now, so all three widths code the same symbol from one histogram.
        Append(ops, {Compressed32(1, 3), Compressed8(1, 3), Compressed16(1, 3), Plain(Kind::U8, 9)});
        Append(ops, StaticValues(16382));
        Append(ops, DynamicRun(4, 40, 2));
        // Symbol(4, 0) is the bare escape of context 4: it is counted, but no plain value follows,
        // unlike with a compressed write.
        Append(ops, {Compressed32(17407, 77), Symbol(1280, 200), Symbol(4, 0), Compressed32(1, 0xFFFFFFFE)});
        Append(ops, StaticValues(1));
        Append(ops, PlainValuesOfEveryWidth());
        cases.push_back({"interleaving of everything", ops});
    }
    return cases;
}

TEST(BitStreamRoundTrip, TableOfBlocksDecodesBack)
{
    for (const RoundTripCase& c : RoundTripCases()) {
        SCOPED_TRACE(c.name);
        const EncodedBlock block = Encode(c.ops);
        EXPECT_TRUE(DecodesBack(block, c.ops));
    }
}

TEST(BitStreamRoundTrip, PlainOnlyBlockIsItsBytes)
{
    IFXBitStreamEncoder encoder;
    encoder.WriteU32(0x04030201);
    encoder.WriteU8(5);
    EXPECT_TRUE(encoder.WriteString("ab"));
    EXPECT_TRUE(encoder.WriteCompressedU16(0, 0x0807));
    std::size_t size = 0;
    const std::vector<std::uint8_t> bytes = encoder.Finish(size);
    // 4 bytes of U32, 1 of U8, 2 for the string's length, 2 for its text and 2 for the context 0
    // value make 11; one zero byte pads the block to 12. Numbers are stored lowest byte first.
    EXPECT_EQ(size, 11u);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 2, 0, 'a', 'b', 7, 8, 0}));
}

TEST(BitStreamRoundTrip, EncoderRefusesWhatHasNoCode)
{
    IFXBitStreamEncoder encoder;
    EXPECT_FALSE(encoder.WriteCompressedU32(1024, 0));           // the empty static context
    EXPECT_FALSE(encoder.WriteCompressedU32(1024 + 5, 5));       // value outside the context
    // Static symbols run from 1 to the size, here 1 to 5, so both 0 and 6 are out of range.
    EXPECT_FALSE(encoder.WriteSymbol(1024 + 5, 0));
    EXPECT_FALSE(encoder.WriteSymbol(1024 + 5, 6));
    EXPECT_FALSE(encoder.WriteSymbol(17407, 1));
    EXPECT_FALSE(encoder.WriteSymbol(1, 1));                     // not in the (missing) histogram
    // The length is stored in 16 bits, so 65535 characters are the most that fit.
    EXPECT_FALSE(encoder.WriteString(std::string(65536, 'x')));
    EXPECT_TRUE(encoder.WriteString(std::string(65535, 'x')));
    // Neither the refused writes nor the plain string may touch the interval.
    EXPECT_TRUE(encoder.IsCoderInInitialState());
    EXPECT_FALSE(encoder.HasCodedSymbols());
    std::size_t size = 0;
    EXPECT_EQ(encoder.Finish(size).size(), 65540u);
    // 2 bytes of length and 65535 of text: the refused writes have left nothing in the stream.
    // Padding adds three bytes for the 65540 above.
    EXPECT_EQ(size, 65537u);
}

std::vector<Op> RandomOps(std::mt19937& random)
{
    static const std::uint32_t staticSizes[] = {1, 2, 3, 7, 8, 100, 255, 256, 257, 1000, 4096, 16381, 16382};
    static const std::uint32_t largeValues[] = {65533, 65534, 65535, 65536, 0xFFFFFFFE, 0xFFFFFFFF};
    auto pick = [&random](std::uint32_t count) { return std::uint32_t(random() % count); };

    // At least one op. The U8 zeros are placeholders, each replaced in the loop.
    std::vector<Op> ops(pick(300) + 1, Plain(Kind::U8, 0));
    for (Op& op : ops) {
        switch (pick(8)) {
        case 0: op = Plain(Kind(pick(6)), (std::uint64_t(random()) << 32) | random()); break;
        case 1: op = Text(std::string(pick(12), char('a' + pick(26)))); break;
        case 2:
        case 3: {
            // The 13 and the 6 further down must match the lengths of the two tables above.
            const std::uint32_t size = pick(4) == 0 ? pick(16382) + 1 : staticSizes[pick(13)];
            // The value stays below the size, as the encoder refuses anything else in a static
            // context.
            op = Compressed32(1024 + size, pick(size));
            break;
        }
        // Context 0 and those from 17407 up, which carry the value as plain bytes.
        case 4: op = Compressed32(pick(3) == 0 ? 17407 + pick(1000) : 0, random()); break;
        default: {
            // Only four contexts, so their histograms fill up and are shared by values of all
            // three widths.
            const std::uint32_t context = 1 + pick(4);
            const std::uint32_t value = pick(10) == 0 ? largeValues[pick(6)] : pick(pick(2) == 0 ? 5 : 60);
            const std::uint32_t width = pick(3);
            op = width == 0 ? Compressed32(context, value)
               : width == 1 ? Compressed16(context, std::uint16_t(value))
                            : Compressed8(context, std::uint8_t(value));
            break;
        }
        }
        // A plain op starts with 64 random bits, but the decoder returns only the width of its
        // kind, so the expected value is cut to match.
        if (op.kind == Kind::U8 || op.kind == Kind::CompressedU8) {
            op.value &= 0xFF;
        } else if (op.kind == Kind::U16 || op.kind == Kind::CompressedU16) {
            op.value &= 0xFFFF;
        } else if (op.kind != Kind::U64) {
            op.value &= 0xFFFFFFFF;
        }
    }
    return ops;
}

TEST(BitStreamRoundTrip, RandomBlocksOverManySeeds)
{
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        std::mt19937 random(seed);
        const std::vector<Op> ops = RandomOps(random);
        const ::testing::AssertionResult result = DecodesBack(Encode(ops), ops);
        ASSERT_TRUE(result) << "seed " << seed;
    }
}

TEST(BitStreamRoundTrip, CodedValuesBeyond512MiBDecode)
{
    // The coded values sit after 2^32 bits of plain data: a 32-bit bit position would wrap and
    // peek their codes from the start of the block.
    std::vector<Op> ops;
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        ops.push_back(i % 5 == 0 ? Compressed32(1, random() % 9) : Compressed32(1024 + 1000, random() % 1000));
    }
    const EncodedBlock tail = Encode(ops);

    // 2^29 bytes are 2^32 bits; the further 64 bytes put the tail at bit 2^32 + 512, which a
    // 32-bit position would take for 512.
    const std::size_t offset = (std::size_t(1) << 29) + 64; // bytes of leading zero U32 values
    std::vector<std::uint8_t> data(offset + tail.dataSize, 0);
    // The tail was encoded on its own but fits here: plain zeros in the initial state are raw
    // bytes, so the coder reaches it with the interval and histograms of a fresh stream.
    std::memcpy(data.data() + offset, tail.bytes.data(), tail.dataSize);

    U3DRM_Decompressor decoder;
    decoder.SetData(Base_ByteView{data.data(), data.data() + data.size()});
    // Starts nonzero so that a read that stored nothing would show. The words are gathered with OR
    // and checked once, rather than in each of the 134217744 rounds.
    std::uint32_t word = 1;
    std::uint32_t nonZero = 0;
    for (std::size_t i = 0; i < offset / 4; ++i) {
        decoder.Read(word);
        nonZero |= word;
    }
    ASSERT_EQ(nonZero, 0u);
    // Checks that the plain reads alone have taken the position past 32 bits before the coded
    // values are tried.
    ASSERT_EQ(decoder.BitPosition(), 8 * std::uint64_t(offset));
    for (std::size_t i = 0; i < ops.size(); ++i) {
        std::uint32_t value = 0;
        decoder.ReadCompressed(value, ops[i].context);
        ASSERT_EQ(value, ops[i].value) << "value " << i;
    }
}

} // namespace

TEST(BitStreamRoundTrip, LongRunsOfDeferredBitsDecode)
{
    // Symbols picked to keep the interval straddling the middle defer many bits at once; they
    // leave with the next settled bit, before and after plain bytes and across word boundaries.
    std::mt19937 random(11);
    std::vector<Op> ops;
    IFXBitStreamEncoder encoder;
    std::uint64_t longestRun = 0;
    for (int i = 0; i < 200; ++i) {
        if (i % 37 == 36) {
            const Op plain = Plain(Kind::U32, random());
            // This encoder only steers the choice of symbols, so each op added to the list must be
            // written to it as well; otherwise the trials would start from a state the final
            // stream never has.
            encoder.WriteU32(std::uint32_t(plain.value));
            ops.push_back(plain);
            continue;
        }
        const std::uint32_t context = 1024 + 300;
        std::uint32_t best = 0;
        std::uint64_t bestRun = 0;
        for (std::uint32_t candidate = 0; candidate < 300; ++candidate) {
            // A trial on a copy leaves the real encoder as it was. All 300 candidates are tried
            // for each choice.
            IFXBitStreamEncoder trial = encoder;
            trial.WriteCompressedU32(context, candidate);
            // The position includes the deferred bits and the bit count does not, so the
            // difference is the length of the run. If no candidate defers a bit, 0 is written.
            const std::uint64_t run = trial.BitPosition() - trial.BitCount();
            if (run > bestRun) {
                bestRun = run;
                best = candidate;
            }
        }
        // Now and then a symbol that settles the run.
        const std::uint32_t value = i % 9 == 8 ? random() % 300 : best;
        encoder.WriteCompressedU32(context, value);
        longestRun = std::max(longestRun, encoder.BitPosition() - encoder.BitCount());
        ops.push_back(Compressed32(context, value));
    }
    // Makes sure the search did build a run longer than a 64-bit word; without this the round trip
    // could pass without having met the case.
    ASSERT_GT(longestRun, 64u);
    EXPECT_TRUE(DecodesBack(Encode(ops), ops));
}
