#ifndef QUELTIFX_IFXMATRIX4X4_HXX
#define QUELTIFX_IFXMATRIX4X4_HXX

#include <cstddef>

// A 4x4 single-precision matrix stored column by column: element 4c + r is row r of column c,
// so the translation sits in elements 12 to 14. Default-constructed as the identity.
class IFXMatrix4x4
{
public:
    IFXMatrix4x4() { MakeIdentity(); }
    explicit IFXMatrix4x4(const float (&elements)[16])
    {
        for (std::size_t i = 0; i < 16; ++i) {
            m[i] = elements[i];
        }
    }

    void MakeIdentity()
    {
        for (std::size_t i = 0; i < 16; ++i) {
            m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
        }
    }

    float& operator[](std::size_t index) { return m[index]; }
    float operator[](std::size_t index) const { return m[index]; }
    float* Raw() { return m; }
    const float* Raw() const { return m; }

    bool operator==(const IFXMatrix4x4& o) const
    {
        for (std::size_t i = 0; i < 16; ++i) {
            if (m[i] != o.m[i]) {
                return false;
            }
        }
        return true;
    }
    bool operator!=(const IFXMatrix4x4& o) const { return !(*this == o); }

private:
    float m[16];
};

#endif
