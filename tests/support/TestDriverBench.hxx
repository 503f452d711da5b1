#ifndef QUELTU3D_TESTS_DRIVERTESTBENCH_HXX
#define QUELTU3D_TESTS_DRIVERTESTBENCH_HXX

#include <U3DBase_Model.hxx>
#include <U3DRM_BaseDriver.hxx>
#include <U3DRM_Decompressor.hxx>
#include <U3DRM_DriverContext.hxx>

#include <Base_ByteView.hxx>

#include <boost/intrusive_ptr.hpp>
#include <cstdint>
#include <memory>
#include <vector>

namespace quelt {
namespace testing {

// One parse's shared state, for pasting single blocks through their drivers the way the parser does.
struct DriverTestBench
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
};

} // namespace testing
} // namespace quelt

#endif
