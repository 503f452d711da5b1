#ifndef QUELTIFX_IFXAUTHORGEOMCOMPILEPARAMS_HXX
#define QUELTIFX_IFXAUTHORGEOMCOMPILEPARAMS_HXX

#include <cstddef>
#include <cstdint>

class IFXUnknown;

// The parameter block of a mesh compilation: 43 four-byte fields and a pointer, in this order.
// Default construction gives the layer's defaults. Fields marked "kept" are carried unchanged
// and do not change what this compiler produces.
struct IFXAuthorGeomCompileParams
{
    // One (mode, quality factor) pair of fields 20 to 31.
    struct QualitySetting
    {
        std::uint32_t mode;
        std::uint32_t quality;
    };

    std::uint32_t cleanUp = 1;              //  1: drop faces that name an index outside its array
    std::uint32_t option2 = 0;              //  2: kept
    std::uint32_t option3 = 1;              //  3: kept
    std::uint32_t option4 = 1;              //  4: kept
    float tolerance5 = 1.1920929e-05f;      //  5: kept
    std::uint32_t option6 = 0;              //  6: kept
    std::uint32_t option7 = 1;              //  7: kept
    std::uint32_t option8 = 1;              //  8: kept
    std::uint32_t option9 = 0;              //  9: kept
    std::uint32_t option10 = 0;             // 10: kept
    std::uint32_t option11 = 0;             // 11: kept
    std::uint32_t option12 = 0;             // 12: kept
    std::uint32_t option13 = 0;             // 13: kept
    std::uint32_t clodGeneration = 1;       // 14: progressive refinement; 0: the whole mesh is
                                            //     the base mesh (this compiler always does that)
    std::uint32_t option15 = 0;             // 15: kept
    float value16 = -1.0f;                  // 16: kept
    std::uint32_t option17 = 3;             // 17: kept
    float value18 = 75.0f;                  // 18: kept
    std::uint32_t option19 = 1;             // 19: kept
    // 20 to 31: quality factors of the mesh declaration; the first three pairs give the
    // position, normal and texture coordinate factors (their `quality`), the rest are kept.
    QualitySetting quality[6] = {{0, 1000}, {0, 1000}, {0, 1000}, {0, 1000}, {0, 1000}, {0, 1000}};
    std::uint32_t option32 = 0;             // 32: kept
    std::uint32_t option33 = 0;             // 33: kept
    std::uint32_t option34 = 0;             // 34: kept
    float normalCrease = 0.9f;              // 35: written in the mesh declaration
    std::uint32_t option36 = 0;             // 36: kept
    float normalUpdate = 0.5f;              // 37: written in the mesh declaration
    std::uint32_t option38 = 0;             // 38: kept
    float normalTolerance = 0.985f;         // 39: written in the mesh declaration
    std::uint32_t option40 = 0;             // 40: kept
    std::uint32_t option41 = 256;           // 41: kept
    std::uint32_t option42 = 0;             // 42: kept
    std::uint32_t option43 = 0;             // 43: kept
    IFXUnknown* callback = nullptr;         // 44: optional callback object; not called
};

static_assert(offsetof(IFXAuthorGeomCompileParams, option43) == 42 * 4,
              "the 43 four-byte fields lie back to back");
static_assert(offsetof(IFXAuthorGeomCompileParams, clodGeneration) == 13 * 4,
              "field 14 is the progressive refinement switch");

#endif
