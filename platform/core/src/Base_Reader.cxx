/*
 * Takes ownership of the implementation object it is given and deletes it with the reader.
 */
#include <Base_Reader.hxx>

namespace quelt {

Base_Reader::Base_Reader(Base_Reader_Private* impl) noexcept : myImpl(impl) {}

Base_Reader::~Base_Reader()
{
    delete myImpl;
}

} // namespace quelt
