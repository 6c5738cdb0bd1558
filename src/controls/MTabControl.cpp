#include "controls/MTabControl.h"
