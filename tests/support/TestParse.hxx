#ifndef QUELTU3D_TESTS_TESTPARSE_HXX
#define QUELTU3D_TESTS_TESTPARSE_HXX

#include <TestPlainBytes.hxx>

#include <U3DBase_Model.hxx>
#include <U3DRM_Parser.hxx>

#include <Base_ByteView.hxx>
#include <Base_ProgressStatus.hxx>

#include <memory>
#include <typeinfo>
#include <vector>

namespace quelt {
namespace testing {

// The bound entities of exactly class T, in bind order.
template <typename T>
std::vector<T*> EntitiesOf(const internal::U3DBase_Model& model)
{
    std::vector<T*> found;
    for (const auto& e : model.entities) {
        if (e && typeid(*e) == typeid(T)) {
            found.push_back(static_cast<T*>(e.get()));
        }
    }
    return found;
}

struct ParseOutcome
{
    bool result = false;
    std::shared_ptr<internal::U3DBase_Model> model;
    bool cursorAtEnd = false;
};

// Parses a copy of the bytes held in a buffer of exactly their size, so that the address
// sanitizer sees any read past the end.
inline ParseOutcome ParseBytes(const Bytes& bytes, const Base_ProgressStatus& status = Base_ProgressStatus())
{
    std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[bytes.size() ? bytes.size() : 1]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    ParseOutcome outcome;
    outcome.model = std::make_shared<internal::U3DBase_Model>();
    internal::U3DRM_Parser parser(Base_ByteView{exact.get(), exact.get() + bytes.size()}, outcome.model);
    parser.progressStatus = status;
    outcome.result = parser.Parse();
    outcome.cursorAtEnd = parser.blocks.AtEnd();
    return outcome;
}

} // namespace testing
} // namespace quelt

#endif
