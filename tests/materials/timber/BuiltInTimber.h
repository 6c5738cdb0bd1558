#pragma once
// The timber classes service without user classes, as a calculation sees it on a machine
// where the user has none: the tests of the calculations pass it.

#include "materials/timber/Timber03150.h"

inline const Timber03150Service& BuiltInTimber()
{
    static const Timber03150Service Service;
    return Service;
}
