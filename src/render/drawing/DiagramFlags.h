#pragma once

// The result diagrams a drawing shows: the design, characteristic and long-term
// characteristic moments, the shear forces, the final deflections, and the support
// reactions. A drawing draws the last of the first five that is set as its legend.
struct TDiagramFlags {
    bool Mo = false, Mk = false, Mkd = false, V = false, U = false, R = false;
};
