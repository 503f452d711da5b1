/*
 * Keeps the implementation pointer it is given and deletes it on destruction.
 */
#include <Base_Writer.hxx>

namespace quelt {

Base_Writer::Base_Writer(Base_Writer_Private* impl) noexcept : myImpl(impl) {}

Base_Writer::~Base_Writer()
{
    delete myImpl;
}

} // namespace quelt
