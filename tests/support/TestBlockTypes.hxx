/*
 * Names the 32-bit type codes that tests put into a block's type field, which TestBlock::Framed()
 * writes first, low byte first.
 */
#ifndef QUELTU3D_TESTS_TESTBLOCKTYPES_HXX
#define QUELTU3D_TESTS_TESTBLOCKTYPES_HXX

#include <cstdint>

namespace quelt {
namespace testing {

// Block type codes used by the test builders.
namespace TestBlockTypes {
// Unlike the others, this code lies outside the 0xFFFFFFxx range; low byte first it is 55 33 44
// 00, the characters "U3D" and a zero byte.
constexpr std::uint32_t FileHeader = 0x00443355;
constexpr std::uint32_t ModifierChain = 0xFFFFFF14;
constexpr std::uint32_t PriorityUpdate = 0xFFFFFF15;
constexpr std::uint32_t NewObjectType = 0xFFFFFF16;
constexpr std::uint32_t GroupNode = 0xFFFFFF21;
constexpr std::uint32_t ModelNode = 0xFFFFFF22;
constexpr std::uint32_t LightNode = 0xFFFFFF23;
constexpr std::uint32_t ViewNode = 0xFFFFFF24;
constexpr std::uint32_t CLODMeshDeclaration = 0xFFFFFF31;
constexpr std::uint32_t PointSetDeclaration = 0xFFFFFF36;
constexpr std::uint32_t LineSetDeclaration = 0xFFFFFF37;
// Continuation codes have no fixed distance from their declaration's: 0x31 to 0x3B is ten, 0x36 to
// 0x3E is eight.
constexpr std::uint32_t CLODBaseMeshContinuation = 0xFFFFFF3B;
constexpr std::uint32_t CLODProgressiveMeshContinuation = 0xFFFFFF3C;
constexpr std::uint32_t PointSetContinuation = 0xFFFFFF3E;
constexpr std::uint32_t LineSetContinuation = 0xFFFFFF3F;
// Not in numeric order: 0x46 stands before 0x45.
constexpr std::uint32_t CLODModifier = 0xFFFFFF46;
constexpr std::uint32_t ShadingModifier = 0xFFFFFF45;
constexpr std::uint32_t LightResource = 0xFFFFFF51;
constexpr std::uint32_t ViewResource = 0xFFFFFF52;
constexpr std::uint32_t LitTextureShader = 0xFFFFFF53;
constexpr std::uint32_t MaterialResource = 0xFFFFFF54;
constexpr std::uint32_t TextureDeclaration = 0xFFFFFF55;
constexpr std::uint32_t TextureContinuation = 0xFFFFFF5C;
} // namespace TestBlockTypes

} // namespace testing
} // namespace quelt

#endif
