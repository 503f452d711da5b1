#include <U3DSchema_BaseCornerInfo.hxx>
#include <U3DSchema_BaseFace.hxx>
#include <U3DSchema_EntityPool.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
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

// The pages that the faces and corners lie in. A block is made of whole aligned pages, so entities of two
// blocks never share a page.
std::set<std::uintptr_t> PagesOf(const std::vector<intrusive_ptr<U3DSchema_BaseFace>>& faces)
{
    std::set<std::uintptr_t> pages;
    const auto page = [](const void* entity) { return reinterpret_cast<std::uintptr_t>(entity) / 4096; };
    for (const auto& face : faces) {
        pages.insert(page(face.get()));
        for (const auto& corner : face->corners) {
            pages.insert(page(corner.get()));
        }
    }
    return pages;
}

bool ShareAPage(const std::set<std::uintptr_t>& a, const std::set<std::uintptr_t>& b)
{
    for (std::uintptr_t page : a) {
        if (b.count(page) != 0) {
            return true;
        }
    }
    return false;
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

TEST(U3DSchema_EntityPool, AnEndedRunIsNotCarvedFurther)
{
    // One face kept from a run, then a run of many: the second lies in blocks of its own, which the
    // kept face does not hold.
    U3DSchema_EntityPool::EndThreadRun();
    const std::vector<intrusive_ptr<U3DSchema_BaseFace>> kept = MakeFaces(1);
    U3DSchema_EntityPool::EndThreadRun();
    std::vector<intrusive_ptr<U3DSchema_BaseFace>> next = MakeFaces(20000);
    U3DSchema_EntityPool::EndThreadRun();
    EXPECT_FALSE(ShareAPage(PagesOf(kept), PagesOf(next)));
    next.clear();

    // Without the end of a run, the next entities go on in the same blocks.
    const std::vector<intrusive_ptr<U3DSchema_BaseFace>> first = MakeFaces(1);
    const std::vector<intrusive_ptr<U3DSchema_BaseFace>> second = MakeFaces(1);
    U3DSchema_EntityPool::EndThreadRun();
    EXPECT_TRUE(ShareAPage(PagesOf(first), PagesOf(second)));
    ExpectIntact(kept);
}

TEST(U3DSchema_EntityPool, ARunEndsWhileAnotherThreadReleasesItsEntities)
{
    for (int round = 0; round < 20; ++round) {
        std::vector<intrusive_ptr<U3DSchema_BaseFace>> faces = MakeFaces(2000);
        std::thread releaser([&faces] { faces.clear(); });
        U3DSchema_EntityPool::EndThreadRun();
        const std::vector<intrusive_ptr<U3DSchema_BaseFace>> more = MakeFaces(100);
        releaser.join();
        ExpectIntact(more);
    }
}
