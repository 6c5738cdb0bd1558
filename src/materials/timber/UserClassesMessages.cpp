/*
 * Gives the report function a body that only discards its arguments.
 */
#include "materials/timber/UserClassesMessages.h"

void ReportUserClassesReadError(const std::string& Path, const std::string& Reason) {
    (void)Path;
    (void)Reason;
}
