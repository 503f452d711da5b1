#include <U3DSchema_BaseCornerInfo.hxx>
#include <U3DSchema_BaseFace.hxx>
#include <U3DSchema_EntityPool.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

using namespace quelt::internal;
using boost::intrusive_ptr;

namespace {

// Faces with their three corners, numbered so that a slot handed out twice shows.
std::vector<intrusive_ptr<U3DSchema_BaseFace>> MakeFaces(std::uint32_t count)
{
    std::vector<intrusive_ptr<U3DSchema_BaseFace>> faces;
    faces.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        intrusive_ptr<U3DSchema_BaseFace> face(new U3DSchema_BaseFace());
        face->shadingId = i;
        for (std::uint32_t k = 0; k < 3; ++k) {
            intrusive_ptr<U3DSchema_BaseCornerInfo> corner(new U3DSchema_BaseCornerInfo());
            corner->positionIndex = 3 * i + k;
            corner->textureCoordIndex = ~(3 * i + k);
            face->corners.push_back(corner);
        }
        faces.push_back(face);
    }
    return faces;
}

void ExpectIntact(const std::vector<intrusive_ptr<U3DSchema_BaseFace>>& faces)
{
    for (std::uint32_t i = 0; i < faces.size(); ++i) {
        ASSERT_EQ(faces[i]->shadingId, i);
        ASSERT_EQ(faces[i]->corners.size(), 3u);
        for (std::uint32_t k = 0; k < 3; ++k) {
            ASSERT_EQ(faces[i]->corners[k]->positionIndex, 3 * i + k);
            ASSERT_EQ(faces[i]->corners[k]->textureCoordIndex, ~(3 * i + k));
        }
    }
}

} // namespace

TEST(U3DSchema_EntityPool, EntitiesOverManyBlocksStayApartAndGoInAnyOrder)
{
    // 200,000 faces and 600,000 corners fill several blocks of each size.
    std::vector<intrusive_ptr<U3DSchema_BaseFace>> faces = MakeFaces(200000);
    ExpectIntact(faces);
    for (const auto& face : faces) {
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(face.get()) % alignof(U3DSchema_BaseFace), 0u);
    }
    std::mt19937 random(5);
    std::shuffle(faces.begin(), faces.end(), random);
    faces.resize(faces.size() / 2);
    faces.clear();

    // Memory given back is taken again, and what is made then is intact.
    for (int round = 0; round < 3; ++round) {
        ExpectIntact(MakeFaces(100000));
    }
}

TEST(U3DSchema_EntityPool, EntitiesOutliveTheThreadThatMadeThem)
{
    std::vector<intrusive_ptr<U3DSchema_BaseFace>> faces;
    std::thread maker([&faces] { faces = MakeFaces(50000); });
    maker.join();
    ExpectIntact(faces);

    // Released on another thread while their maker still makes more.
    std::vector<intrusive_ptr<U3DSchema_BaseFace>> more;
    std::thread releaser([&faces] { faces.clear(); });
    more = MakeFaces(50000);
    releaser.join();
    ExpectIntact(more);
}

TEST(U3DSchema_EntityPool, SizesOfEveryClassAndAbove)
{
    for (std::size_t size : {std::size_t(1), std::size_t(16), std::size_t(17), std::size_t(100),
                             U3DSchema_EntityPool::MaxSlotSize, U3DSchema_EntityPool::MaxSlotSize + 1,
                             std::size_t(4096)}) {
        SCOPED_TRACE(size);
        std::vector<void*> slots;
        for (int i = 0; i < 1000; ++i) {
            void* slot = U3DSchema_EntityPool::Allocate(size);
            std::memset(slot, i & 0xFF, size);
            slots.push_back(slot);
        }
        for (int i = 0; i < 1000; ++i) {
            const auto* bytes = static_cast<const unsigned char*>(slots[i]);
            ASSERT_EQ(bytes[0], i & 0xFF);
            ASSERT_EQ(bytes[size - 1], i & 0xFF);
            U3DSchema_EntityPool::Release(slots[i], size);
        }
    }
}
