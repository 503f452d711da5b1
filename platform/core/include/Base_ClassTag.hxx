#ifndef QUELTCORE_BASE_CLASSTAG_HXX
#define QUELTCORE_BASE_CLASSTAG_HXX

#include <string>
#include <typeinfo>

namespace quelt {

// The name that tags a class in saved data: "class " followed by its qualified name
// ("class quelt::Base_ReaderParametersImpl"). It is the same on every platform and compiler, so data
// saved on one platform names its classes as data saved on another.
class Base_ClassTag
{
public:
    static std::string Of(const std::type_info& type);

    template <typename T>
    static std::string Of()
    {
        return Of(typeid(T));
    }
};

} // namespace quelt

#endif
