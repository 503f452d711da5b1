#ifndef QUELTIFX_IFXRESULT_HXX
#define QUELTIFX_IFXRESULT_HXX

#include <cstdint>

// Every operation of the layer answers one of these codes: 0 for success, a negative value for a
// failure. No exception leaves an interface operation.
using IFXResult = std::int32_t;

constexpr IFXResult IFX_OK = 0;

constexpr IFXResult IFX_E_UNDEFINED             = -1;
constexpr IFXResult IFX_E_INVALID_POINTER       = -2;  // a required pointer argument is null
constexpr IFXResult IFX_E_OUT_OF_MEMORY         = -3;
constexpr IFXResult IFX_E_NOT_INITIALIZED       = -4;  // registry not running, object not initialised
constexpr IFXResult IFX_E_ALREADY_INITIALIZED   = -5;
constexpr IFXResult IFX_E_UNSUPPORTED           = -6;  // interface or mode the object does not offer
constexpr IFXResult IFX_E_COMPONENT_NOT_FOUND   = -7;  // class identifier unknown to the registry
constexpr IFXResult IFX_E_INVALID_RANGE         = -8;  // an index or count outside its array
constexpr IFXResult IFX_E_INVALID_ARGUMENT      = -9;
constexpr IFXResult IFX_E_NO_OBJECT             = -10; // palette entry without object
constexpr IFXResult IFX_E_ALREADY_LOCKED        = -11;
constexpr IFXResult IFX_E_NOT_LOCKED            = -12;
constexpr IFXResult IFX_E_EMPTY_MESH            = -13; // a mesh without faces or positions
constexpr IFXResult IFX_E_NAME_TOO_LONG         = -14; // a name over 65535 bytes of UTF-8
constexpr IFXResult IFX_E_UNRESOLVED_REFERENCE  = -15; // a parent outside the node palette
constexpr IFXResult IFX_E_CYCLE                 = -16; // a parent link that would close a loop
constexpr IFXResult IFX_E_BLOCK_TOO_LARGE       = -17; // a block whose size does not fit 32 bits
constexpr IFXResult IFX_E_FILE_OPEN             = -20;
constexpr IFXResult IFX_E_FILE_WRITE            = -21;
constexpr IFXResult IFX_E_FILE_CLOSE            = -22;
constexpr IFXResult IFX_E_FILE_NOT_OPEN         = -23;
constexpr IFXResult IFX_E_FILE_ALREADY_OPEN     = -24;

constexpr bool IFXSucceeded(IFXResult result) { return result >= 0; }
constexpr bool IFXFailed(IFXResult result) { return result < 0; }

#endif
