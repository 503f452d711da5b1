/*
 * Plain value type that starts at zero and compares component by component, exactly: 0.0f equals
 * -0.0f, and a NaN component makes a vector differ even from itself.
 */
#ifndef QUELTIFX_IFXVECTOR3_HXX
#define QUELTIFX_IFXVECTOR3_HXX

// Three single-precision floats: a position or a normal.
struct IFXVector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    IFXVector3() = default;
    IFXVector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    bool operator==(const IFXVector3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const IFXVector3& o) const { return !(*this == o); }
};

#endif
