#pragma once
// The one XML library of the project, for the module's own parsers (layouts are read by
// the DirectUI library itself).

#include <tinyxml2.h>
