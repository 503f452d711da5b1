/*
 * Supplies answers that do no work: both reads and the transfer return false without touching
 * their arguments, the phase scale is a fixed 50, and the identifier list comes back as an empty,
 * newly built value.
 */
#include <Base_Reader_Private.hxx>

namespace quelt {

Base_Reader_Private::Base_Reader_Private() = default;

Base_Reader_Private::~Base_Reader_Private() = default;

bool Base_Reader_Private::ReadFile(const std::shared_ptr<Base_StreamProviderFactory<std::istream>>&,
                                   const Base_UTF16String&)
{
    return false;
}

bool Base_Reader_Private::ReadFile(std::istream&)
{
    return false;
}

bool Base_Reader_Private::Transfer(ModelData_BIMModel&)
{
    return false;
}

float Base_Reader_Private::GetPhaseScale()
{
    return 50.0f;
}

Base_Reader_Private::IdentifierList Base_Reader_Private::GetIdentifierList()
{
    return IdentifierList();
}

} // namespace quelt
