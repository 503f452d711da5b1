#include <U3DRM_ModifierChainDriver.hxx>

#include <U3DRM_BlockCursor.hxx>
#include <U3DRM_DriverContext.hxx>
#include <U3DRM_ParserHelper.hxx>
#include <U3DSchema_ModelNode.hxx>
#include <U3DSchema_ModifierChain.hxx>

namespace quelt {
namespace internal {

namespace {

constexpr std::uint32_t BoundingSphereBit = 0x1u;
constexpr std::uint32_t BoundingBoxBit = 0x2u;

// Counts the chains being decoded one inside the other while one of them is.
class NestingGuard
{
public:
    explicit NestingGuard(std::uint32_t& depth) noexcept : myDepth(depth) { ++myDepth; }
    ~NestingGuard() { --myDepth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    std::uint32_t& myDepth;
};

void ReadChainHeader(U3DSchema_ModifierChain& chain, U3DRM_BlockCursor& cursor, U3DRM_Decompressor& reader)
{
    std::uint16_t nameLength = 0;
    reader.Read(nameLength);
    reader.ReadString(chain.name, nameLength);
    reader.Read(chain.chainType);
    reader.Read(chain.attributes);
    cursor.Advance(2u + nameLength + 8u);
    if (chain.attributes & BoundingSphereBit) {
        U3DRM_ModifierChainDriver::ReadFloatArray(chain.boundingSphere, reader, 4);
        cursor.Advance(4 * 4);
    }
    if (chain.attributes & BoundingBoxBit) {
        U3DRM_ModifierChainDriver::ReadFloatArray(chain.boundingBox, reader, 6);
        cursor.Advance(6 * 4);
    }
    cursor.AlignTo4();
}

} // namespace

void U3DRM_ModifierChainDriver::Paste(Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
                                      U3DRM_DriverContext& context) const
{
    U3DSchema_ModifierChain& chain = static_cast<U3DSchema_ModifierChain&>(*entity);
    U3DRM_Decompressor& reader = context.decompressor;
    U3DRM_BlockCursor cursor(data);

    reader.SetData(data);
    ReadChainHeader(chain, cursor, reader);
    if (!cursor.Holds(4)) {
        return;
    }
    reader.SetData(cursor.Take(4));
    reader.Read(chain.modifierCount);
    if (context.modifierChainDepth >= MaximumNestingDepth) {
        return;
    }
    NestingGuard nesting(context.modifierChainDepth);

    // A piece that does not lie in the chain's range ends the chain there: a count larger
    // than the blocks the data holds stops at the end of the data.
    boost::intrusive_ptr<U3DSchema_ModelNode> leader;
    for (std::uint32_t i = 0; i < chain.modifierCount; ++i) {
        U3DRM_Block block;
        if (!cursor.TakeBlock(reader, block)) {
            return;
        }

        // A nested block of a type without a driver is skipped and leaves no entity.
        boost::intrusive_ptr<U3DSchema_BaseEntity> nested;
        U3DRM_ParserHelper::ParseEntity(block.type, block.data, context, nested);
        if (i == 0) {
            // Only a chain that opens with a model node has modifiers worth reading.
            leader = dynamic_cast<U3DSchema_ModelNode*>(nested.get());
            if (!leader) {
                return;
            }
        } else if (nested) {
            context.modifierChains[leader->name].push_back(nested);
        }
    }
}

boost::intrusive_ptr<U3DSchema_BaseEntity> U3DRM_ModifierChainDriver::CreateEntity()
{
    return boost::intrusive_ptr<U3DSchema_BaseEntity>(new U3DSchema_ModifierChain());
}

void U3DRM_ModifierChainDriver::ReadFloatArray(Base_Vector<float>& values, U3DRM_Decompressor& reader,
                                               std::int32_t count)
{
    for (std::int32_t i = 0; i < count; ++i) {
        float value = 0.0f;
        reader.Read(value);
        values.push_back(value);
    }
}

} // namespace internal
} // namespace quelt
