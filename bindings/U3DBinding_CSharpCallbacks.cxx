/*
 * Holds the one callback table that registration fills and RaiseArgumentNull reads; with no
 * argumentNull callback registered, raising does nothing.
 */
#include <U3DBinding_CSharpCallbacks.hxx>

namespace quelt {
namespace internal {
namespace U3DBinding_CSharp {

Callbacks& TheCallbacks()
{
    static Callbacks callbacks;
    return callbacks;
}

void RaiseArgumentNull(const char* message)
{
    if (ArgumentCallback callback = TheCallbacks().argumentNull) {
        callback(message, "");
    }
}

} // namespace U3DBinding_CSharp
} // namespace internal
} // namespace quelt
