// Throughput of the bit-stream decoder and encoder: plain 32-bit values, plain 32-bit values
// while the coder is busy (four Context8 byte symbols each), static-context symbols,
// dynamic-context symbols, and dynamic-context symbols near the largest recorded one (65534),
// repeated, which a crafted block codes in a fraction of a bit each. Every benchmark reports
// values per second.

#include <IFXBitStreamEncoder.hxx>
#include <U3DRM_Decompressor.hxx>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using quelt::Base_ByteView;
using quelt::internal::U3DRM_Decompressor;

namespace {

constexpr std::size_t ValueCount = 1 << 20;
constexpr std::uint32_t StaticContext = 1024 + 4096;
constexpr std::uint32_t DynamicContext = 1;

std::vector<std::uint32_t> RandomValues(std::uint32_t below, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint32_t> values(ValueCount);
    for (std::uint32_t& v : values) {
        v = random() % below;
    }
    return values;
}

// Small values with a skewed distribution, as shading ids and similar adaptive fields have.
std::vector<std::uint32_t> SkewedValues(unsigned seed)
{
    std::mt19937 random(seed);
    std::geometric_distribution<std::uint32_t> skewed(0.3);
    std::vector<std::uint32_t> values(ValueCount);
    for (std::uint32_t& v : values) {
        v = std::min<std::uint32_t>(skewed(random), 40);
    }
    return values;
}

// Values 65529 to 65533 (symbols 65530 to 65534), mostly the last: every update of the context
// touches the top of its table. Fewer of them, so that a decoder whose update costs time in
// proportion to the symbol still finishes.
constexpr std::size_t LargeSymbolValueCount = 1 << 14;

std::vector<std::uint32_t> LargeSymbolValues(unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint32_t> values(LargeSymbolValueCount);
    for (std::uint32_t& v : values) {
        const std::uint32_t r = random() % 16;
        v = 65533 - (r < 12 ? 0 : r - 11);
    }
    return values;
}

enum class Field { Plain, CodedPlain, Static, Dynamic, DynamicLarge };

std::uint32_t ContextOf(Field field)
{
    return field == Field::Static ? StaticContext
           : field == Field::Dynamic || field == Field::DynamicLarge ? DynamicContext
                                                                      : 0;
}

std::vector<std::uint32_t> ValuesFor(Field field)
{
    switch (field) {
    case Field::Plain:
    case Field::CodedPlain: return RandomValues(0xFFFFFFFF, 1);
    case Field::Static: return RandomValues(4096, 2);
    case Field::Dynamic: return SkewedValues(3);
    case Field::DynamicLarge: return LargeSymbolValues(4);
    }
    return {};
}

// A symbol of a small static context before every group of plain values keeps the coder away from
// its initial state (Context8 symbols of a full interval could bring it back there), so that
// nearly every plain byte is a Context8 symbol, as in the faces of a mesh with plain indices.
constexpr std::uint32_t GroupContext = 1024 + 3;
constexpr std::size_t GroupSize = 4;

void Encode(IFXBitStreamEncoder& encoder, Field field, const std::vector<std::uint32_t>& values)
{
    if (field == Field::CodedPlain) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i % GroupSize == 0) {
                encoder.WriteCompressedU32(GroupContext, std::uint32_t(i / GroupSize % 3));
            }
            encoder.WriteU32(values[i]);
        }
    } else if (field == Field::Plain) {
        for (std::uint32_t v : values) {
            encoder.WriteU32(v);
        }
    } else {
        const std::uint32_t context = ContextOf(field);
        for (std::uint32_t v : values) {
            encoder.WriteCompressedU32(context, v);
        }
    }
}

void BM_Decode(benchmark::State& state, Field field)
{
    const std::vector<std::uint32_t> values = ValuesFor(field);
    IFXBitStreamEncoder encoder;
    Encode(encoder, field, values);
    const std::vector<std::uint8_t> data = encoder.Finish();
    const Base_ByteView view{data.data(), data.data() + data.size()};
    const std::uint32_t context = ContextOf(field);

    const std::size_t count = values.size();
    U3DRM_Decompressor decoder;
    for (auto _ : state) {
        decoder.SetData(view);
        std::uint32_t sum = 0;
        std::uint32_t value = 0;
        if (field == Field::CodedPlain) {
            for (std::size_t i = 0; i < count; i += GroupSize) {
                decoder.ReadCompressed(value, GroupContext);
                sum += value;
                for (std::size_t j = 0; j < GroupSize; ++j) {
                    decoder.Read(value);
                    sum += value;
                }
            }
        } else if (field == Field::Plain) {
            for (std::size_t i = 0; i < count; ++i) {
                decoder.Read(value);
                sum += value;
            }
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                decoder.ReadCompressed(value, context);
                sum += value;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(count));
    state.counters["bytes/value"] = double(data.size()) / double(count);
}

void BM_Encode(benchmark::State& state, Field field)
{
    const std::vector<std::uint32_t> values = ValuesFor(field);
    IFXBitStreamEncoder encoder;
    for (auto _ : state) {
        encoder.Reserve(5 * values.size());
        Encode(encoder, field, values);
        std::vector<std::uint8_t> data = encoder.Finish();
        benchmark::DoNotOptimize(data.data());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(values.size()));
}

BENCHMARK_CAPTURE(BM_Decode, PlainU32, Field::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decode, CodedPlainU32, Field::CodedPlain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decode, Static4096, Field::Static)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decode, Dynamic, Field::Dynamic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decode, DynamicLargeSymbols, Field::DynamicLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Encode, PlainU32, Field::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Encode, CodedPlainU32, Field::CodedPlain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Encode, Static4096, Field::Static)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Encode, Dynamic, Field::Dynamic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Encode, DynamicLargeSymbols, Field::DynamicLarge)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
