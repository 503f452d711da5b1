// libFuzzer target: the parser over arbitrary bytes. A damaged file may fail with the parser's
// format errors or a false result; it must never read outside its bytes, crash, hang or allocate
// without bound.

#include <U3DBase_Model.hxx>
#include <U3DRM_Parser.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <BaseError_UnsupportedVersion.hxx>
#include <Base_ByteView.hxx>

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The reader never hands an empty file to the parser.
    if (size == 0) {
        return 0;
    }
    auto model = std::make_shared<quelt::internal::U3DBase_Model>();
    quelt::internal::U3DRM_Parser parser(quelt::Base_ByteView{data, data + size}, model);
    try {
        parser.Parse();
    } catch (const quelt::BaseError_UnexpectedFormat&) {
    } catch (const quelt::BaseError_UnsupportedVersion&) {
    }
    return 0;
}
