#ifndef QUELTCORE_MODELDATA_POINT_HXX
#define QUELTCORE_MODELDATA_POINT_HXX

namespace quelt {

// A point of three double coordinates.
class ModelData_Point
{
public:
    ModelData_Point() noexcept = default;
    ModelData_Point(double x, double y, double z) noexcept : myX(x), myY(y), myZ(z) {}

    double X() const noexcept { return myX; }
    double Y() const noexcept { return myY; }
    double Z() const noexcept { return myZ; }

    friend bool operator==(const ModelData_Point& a, const ModelData_Point& b) noexcept
    {
        return a.myX == b.myX && a.myY == b.myY && a.myZ == b.myZ;
    }

private:
    double myX = 0.0;
    double myY = 0.0;
    double myZ = 0.0;
};

} // namespace quelt

#endif
