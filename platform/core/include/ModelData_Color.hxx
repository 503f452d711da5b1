#ifndef QUELTCORE_MODELDATA_COLOR_HXX
#define QUELTCORE_MODELDATA_COLOR_HXX

namespace quelt {

// A colour of four channels: 0 red, 1 green, 2 blue, 3 alpha. A new colour is opaque black.
class ModelData_Color
{
public:
    ModelData_Color() noexcept = default;
    ModelData_Color(float red, float green, float blue, float alpha = 1.0f) noexcept
        : myValues{red, green, blue, alpha}
    {
    }

    // index runs from 0 to 3; any other index raises Base_Exception.
    void SetValue(int index, const float& value);
    float Value(int index) const;

    float R() const noexcept { return myValues[0]; }
    float G() const noexcept { return myValues[1]; }
    float B() const noexcept { return myValues[2]; }
    float A() const noexcept { return myValues[3]; }

    friend bool operator==(const ModelData_Color& a, const ModelData_Color& b) noexcept
    {
        return a.myValues[0] == b.myValues[0] && a.myValues[1] == b.myValues[1]
               && a.myValues[2] == b.myValues[2] && a.myValues[3] == b.myValues[3];
    }
    friend bool operator!=(const ModelData_Color& a, const ModelData_Color& b) noexcept { return !(a == b); }

private:
    float myValues[4] = {0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace quelt

#endif
