#ifndef QUELTCORE_MODELDATA_BASEVECTOR_HXX
#define QUELTCORE_MODELDATA_BASEVECTOR_HXX

namespace quelt {

// A vector of three components of type T (normals use float).
template <typename T>
class ModelData_BaseVector
{
public:
    ModelData_BaseVector() noexcept = default;
    ModelData_BaseVector(T x, T y, T z) noexcept : myX(x), myY(y), myZ(z) {}

    T X() const noexcept { return myX; }
    T Y() const noexcept { return myY; }
    T Z() const noexcept { return myZ; }

    friend bool operator==(const ModelData_BaseVector& a, const ModelData_BaseVector& b) noexcept
    {
        return a.myX == b.myX && a.myY == b.myY && a.myZ == b.myZ;
    }

private:
    T myX = T();
    T myY = T();
    T myZ = T();
};

using ModelData_Vectorf = ModelData_BaseVector<float>;

} // namespace quelt

#endif
