#ifndef QUELTU3D_U3D_EXPORT_HXX
#define QUELTU3D_U3D_EXPORT_HXX

// Marks what the library exports: its entry point, its public classes and the internal classes and
// functions that the tests, the bindings and the tools use. The library's own sources are compiled
// with QUELTU3D_BUILDING_LIBRARY; everyone else imports.
#if defined(_WIN32) || defined(__CYGWIN__)
#  if defined(QUELTU3D_BUILDING_LIBRARY)
#    define QUELTU3D_EXPORT __declspec(dllexport)
#  else
#    define QUELTU3D_EXPORT __declspec(dllimport)
#  endif
#elif defined(__GNUC__) || defined(__clang__)
#  define QUELTU3D_EXPORT __attribute__((visibility("default")))
#else
#  define QUELTU3D_EXPORT
#endif

#endif
