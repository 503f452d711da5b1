#ifndef QUELTU3D_TESTS_TESTDRIVERBENCH_HXX
#define QUELTU3D_TESTS_TESTDRIVERBENCH_HXX

#include <U3DBase_Model.hxx>
#include <U3DRM_BaseDriver.hxx>
#include <U3DRM_Decompressor.hxx>
#include <U3DRM_DriverContext.hxx>
#include <U3DRM_ParserHelper.hxx>

#include <Base_ByteView.hxx>
#include <TestPlainBytes.hxx>

#include <boost/intrusive_ptr.hpp>
#include <cstdint>
#include <memory>
#include <vector>

namespace quelt {
namespace testing {

// One parse's shared state, for pasting single blocks the way the parser does: through a given
// driver, or through the driver the block type selects.
struct TestDriverBench
{
    std::shared_ptr<internal::U3DBase_Model> model = std::make_shared<internal::U3DBase_Model>();
    internal::U3DRM_DriverContext context{model, internal::U3DRM_Decompressor()};

    // Creates the driver's entity, pastes the block data into it and returns it as its own class.
    template <typename Entity>
    boost::intrusive_ptr<Entity> Paste(internal::U3DRM_BaseDriver& driver, const std::vector<std::uint8_t>& data)
    {
        boost::intrusive_ptr<internal::U3DSchema_BaseEntity> entity = driver.CreateEntity();
        Base_ByteView view{data.data(), data.data() + data.size()};
        driver.Paste(view, entity, context);
        return boost::intrusive_ptr<Entity>(static_cast<Entity*>(entity.get()));
    }

    // Decodes the data of one block of the type, held in a buffer of exactly its padded size.
    boost::intrusive_ptr<internal::U3DSchema_BaseEntity> Paste(std::uint32_t type, const Bytes& data)
    {
        buffers.emplace_back(Padded(data));
        const Bytes& held = buffers.back();
        Base_ByteView view{held.data(), held.data() + held.size()};
        boost::intrusive_ptr<internal::U3DSchema_BaseEntity> entity;
        internal::U3DRM_ParserHelper::ParseEntity(type, view, context, entity);
        return entity;
    }

    std::vector<Bytes> buffers;
};

} // namespace testing
} // namespace quelt

#endif
