/*
 * Supplies answers that do no work: transfer and writing return false and leave the stream
 * untouched, the scale is 50, and the identifier list is empty.
 */
#include <Base_Writer_Private.hxx>

namespace quelt {

Base_Writer_Private::Base_Writer_Private() = default;

Base_Writer_Private::~Base_Writer_Private() = default;

bool Base_Writer_Private::Transfer(const ModelData_BIMModel&)
{
    return false;
}

bool Base_Writer_Private::WriteFile(std::ostream&)
{
    return false;
}

float Base_Writer_Private::GetTransferPhaseScale() const
{
    return 50.0f;
}

Base_Writer_Private::IdentifierList Base_Writer_Private::GetIdentifierList()
{
    return IdentifierList();
}

} // namespace quelt
