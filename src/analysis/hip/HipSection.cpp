#include "analysis/hip/HipSection.h"

#include <algorithm>
#include <cmath>

double BezwladnoscObrocona(double B, double H, double Theta)
{
    const double c = std::cos(Theta), s = std::sin(Theta);
    return c * c * B * H * H * H / 12.0 + s * s * H * B * B * B / 12.0;
}

void PrzekrojKrokwiKoszowej(double& A, double& J, double& W, double B, double H, double C)
{
    const double Hr = H - C;             // depth of the rectangular part
    const double At = B * C / 2.0;       // the triangle on top
    const double zt = H - 2.0 * C / 3.0; // its centroid above the bottom
    A = (H - C / 2.0) * B;
    const double e = (Hr * Hr * B / 2.0 + At * zt) / A;
    const double dr = Hr / 2.0 - e, dt = zt - e;
    // The triangle's own second moment about its centroid is B·C³/36.
    J = Hr * Hr * Hr * B / 12.0 + Hr * B * dr * dr + B * C * C * C / 36.0 + At * dt * dt;
    W = J / std::max(e, H - e);
}
