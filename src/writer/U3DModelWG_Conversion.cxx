#include <U3DModelWG_Conversion.hxx>

#include <Base_Allocator.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Transformation.hxx>

#include <IFXAuthorCLODMesh.hxx>

#include <new>
#include <string>
#include <utility>

namespace quelt {
namespace internal {

namespace {

struct AuthorMeshRelease
{
    void operator()(IFXAuthorCLODMesh* mesh) const noexcept
    {
        if (mesh) {
            mesh->Release();
        }
    }
};

} // namespace

IFXString ToIFXString(const Base_UTF16String& name)
{
    // The characters of the name's wide form, made in one step: a name is converted for every
    // node of an export.
    return IFXString::FromUTF16(name.Data(), name.Length());
}

std::shared_ptr<IFXVector4> ToIFXColor(const ModelData_Appearance& appearance)
{
    if (appearance.IsNull()) {
        return {};
    }
    ModelData_Color color(0.0f, 0.0f, 0.0f, 1.0f);
    if (!appearance.ToColor(color)) {
        return {};
    }
    // The library's colour is red, green, blue, alpha in x, y, z, w, as the core's values 0 to 3.
    return std::allocate_shared<IFXVector4>(Base_Allocator<IFXVector4>(), color.Value(0), color.Value(1),
                                            color.Value(2), color.Value(3));
}

IFXMatrix4x4 ToIFXMatrix(const ModelData_Transformation& transformation)
{
    double tx = 0.0, ty = 0.0, tz = 0.0;
    transformation.TranslationPart(tx, ty, tz);
    double r[9] = {};
    transformation.RotationPart(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]);

    IFXMatrix4x4 matrix;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            matrix[4 * column + row] = static_cast<float>(r[3 * row + column]);
        }
    }
    matrix[12] = static_cast<float>(tx);
    matrix[13] = static_cast<float>(ty);
    matrix[14] = static_cast<float>(tz);
    return matrix;
}

void U3DModelWG_ThrowOnOutOfMemory(IFXResult result)
{
    if (result == IFX_E_OUT_OF_MEMORY) {
        throw std::bad_alloc();
    }
}

Base_UTF16String U3DModelWG_Concatenate(const Base_UTF16String& first, const Base_UTF16String& second,
                                        const Base_UTF16String& third)
{
    Base_UTF16String::UnitString units;
    units.reserve(first.Length() + second.Length() + third.Length());
    units.append(first.Units()).append(second.Units()).append(third.Units());
    return Base_UTF16String(std::move(units));
}

U3DModelWG_AuthorMeshPtr U3DModelWG_AdoptAuthorMesh(IFXAuthorCLODMesh* mesh)
{
    if (!mesh) {
        return {};
    }
    // Should the shared count not be allocated, the constructor gives the reference back before it raises.
    return U3DModelWG_AuthorMeshPtr(mesh, AuthorMeshRelease(), Base_Allocator<IFXAuthorCLODMesh>());
}

} // namespace internal
} // namespace quelt
