#pragma once
// The image description of a presence state, as the base library's lists draw it.

#include "vadorar/StringT.h"

namespace Skarn {

// Fills `image` with the image description of the dot for `state` (-1 to 14) and answers TRUE;
// any other state leaves `image` empty and answers FALSE. The three flags pick the selected,
// hovered and dark forms (0 for the plain one).
BOOL GetPresenceImageByPresence(int state, Vrel::CStringW& image, int selected, int hovered,
                                int dark);

}  // namespace Skarn
