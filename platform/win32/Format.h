#pragma once

#include "win32/WinTypes.h"
