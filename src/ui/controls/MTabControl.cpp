#include "ui/controls/MTabControl.h"
