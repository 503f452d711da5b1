#ifndef QUELTIFX_IFXVECTOR4_HXX
#define QUELTIFX_IFXVECTOR4_HXX

// Four single-precision floats: a colour (red, green, blue, alpha as x, y, z, w) or a texture
// coordinate.
struct IFXVector4
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    IFXVector4() = default;
    IFXVector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    bool operator==(const IFXVector4& o) const
    {
        return x == o.x && y == o.y && z == o.z && w == o.w;
    }
    bool operator!=(const IFXVector4& o) const { return !(*this == o); }
};

#endif
