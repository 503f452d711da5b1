#ifndef QUELTU3D_U3DBINDING_CSHARPCALLBACKS_HXX
#define QUELTU3D_U3DBINDING_CSHARPCALLBACKS_HXX

#include <U3D_Export.hxx>

namespace quelt {
namespace internal {
namespace U3DBinding_CSharp {

extern "C" {
typedef void (*ExceptionCallback)(const char* message);
typedef void (*ArgumentCallback)(const char* message, const char* parameterName);
typedef char* (*StringCallback)(const char* text);
}

// The managed side's callbacks, registered once when its module loads.
struct QUELTU3D_EXPORT Callbacks
{
    ExceptionCallback application = nullptr;
    ExceptionCallback arithmetic = nullptr;
    ExceptionCallback divideByZero = nullptr;
    ExceptionCallback indexOutOfRange = nullptr;
    ExceptionCallback invalidCast = nullptr;
    ExceptionCallback invalidOperation = nullptr;
    ExceptionCallback io = nullptr;
    ExceptionCallback nullReference = nullptr;
    ExceptionCallback outOfMemory = nullptr;
    ExceptionCallback overflow = nullptr;
    ExceptionCallback systemException = nullptr;
    ArgumentCallback argument = nullptr;
    ArgumentCallback argumentNull = nullptr;
    ArgumentCallback argumentOutOfRange = nullptr;
    StringCallback string = nullptr;
};

QUELTU3D_EXPORT Callbacks& TheCallbacks();

// Sets the managed ArgumentNullException pending; the wrapper returns right after.
QUELTU3D_EXPORT void RaiseArgumentNull(const char* message);

} // namespace U3DBinding_CSharp
} // namespace internal
} // namespace quelt

#endif
