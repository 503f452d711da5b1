#ifndef QUELTCORE_MODELDATA_TRANSFORMATION_HXX
#define QUELTCORE_MODELDATA_TRANSFORMATION_HXX

#include <gp_Trsf.hxx>

namespace quelt {

// The placement of an instance in its assembly: a rotation (possibly scaled) and a translation.
class ModelData_Transformation
{
public:
    ModelData_Transformation() = default;
    explicit ModelData_Transformation(const gp_Trsf& trsf) : myTrsf(trsf) {}

    const gp_Trsf& Trsf() const noexcept { return myTrsf; }

    // The 3x3 part row by row: v1 v2 v3 is the first row.
    void RotationPart(double& v1, double& v2, double& v3,
                      double& v4, double& v5, double& v6,
                      double& v7, double& v8, double& v9) const;
    void TranslationPart(double& x, double& y, double& z) const;

private:
    gp_Trsf myTrsf;
};

} // namespace quelt

#endif
