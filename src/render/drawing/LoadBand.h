#pragma once

// A distributed load over a part of a member: From/Length and To/Length are fractions
// along the member, q1 the load at From, q2 at To, qMax the load drawn at the full
// ordinate height (qMax = 0: both ordinates full).
struct TLoadBand {
    double Length = 1;
    double From = 0, To = 1;
    double q1 = 0, q2 = 0, qMax = 0;
};
