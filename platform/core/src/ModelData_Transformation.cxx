/*
 * Unpacks the wrapped gp_Trsf into plain doubles, the 3 by 3 part row by row and the translation
 * apart from it.
 */
#include <ModelData_Transformation.hxx>

namespace quelt {

void ModelData_Transformation::RotationPart(double& v1, double& v2, double& v3,
                                            double& v4, double& v5, double& v6,
                                            double& v7, double& v8, double& v9) const
{
    // gp_Trsf::Value includes the scale factor, so a scaled placement keeps its scale.
    v1 = myTrsf.Value(1, 1);
    // Rows and columns count from 1, so v2 is row 1, column 2. A pure scaling by 2 gives v1 = v5 =
    // v9 = 2 and 0 elsewhere.
    v2 = myTrsf.Value(1, 2);
    v3 = myTrsf.Value(1, 3);
    v4 = myTrsf.Value(2, 1);
    v5 = myTrsf.Value(2, 2);
    v6 = myTrsf.Value(2, 3);
    v7 = myTrsf.Value(3, 1);
    v8 = myTrsf.Value(3, 2);
    v9 = myTrsf.Value(3, 3);
}

void ModelData_Transformation::TranslationPart(double& x, double& y, double& z) const
{
    const gp_XYZ& translation = myTrsf.TranslationPart();
    x = translation.X();
    y = translation.Y();
    z = translation.Z();
}

} // namespace quelt
