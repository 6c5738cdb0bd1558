#pragma once
// Section values of hip and valley rafters. Lengths in any one unit; angles in radians.

// Second moment of a B × H rectangle turned by Theta about the bending axis:
// cos²θ·B·H³/12 + sin²θ·H·B³/12.
double BezwladnoscObrocona(double B, double H, double Theta);

// A section of width B and depth H whose top is bevelled symmetrically to a ridge by the
// height C (a B × (H − C) rectangle with an isosceles triangle of base B and height C on
// top): area A, second moment J about the horizontal centroidal axis and the section
// modulus W = J / (distance of the farther fibre). Expects 0 <= C < H and B > 0.
void PrzekrojKrokwiKoszowej(double& A, double& J, double& W, double B, double H, double C);
