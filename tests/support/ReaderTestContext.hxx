#ifndef QUELTU3D_TESTS_READERTESTCONTEXT_HXX
#define QUELTU3D_TESTS_READERTESTCONTEXT_HXX

#include <ReaderTestBytes.hxx>

#include <U3DBase_Model.hxx>
#include <U3DRM_DriverContext.hxx>
#include <U3DRM_ParserHelper.hxx>

#include <Base_ByteView.hxx>

#include <memory>

namespace quelt {
namespace testing {

// A driver context of its own and a way to decode single blocks into it.
struct ReaderTestContext
{
    std::shared_ptr<internal::U3DBase_Model> model = std::make_shared<internal::U3DBase_Model>();
    internal::U3DRM_DriverContext context{model, internal::U3DRM_Decompressor()};

    // Decodes the data of one block of the type, held in a buffer of exactly its size.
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
