#include "skarn/PresenceImage.h"

namespace Skarn {

BOOL GetPresenceImageByPresence(int state, Vrel::CStringW& image, int selected, int hovered,
                                int dark) {
  image.Empty();
  if (state < -1 || state > 14) return FALSE;
  // -1 (unknown) draws as the offline dot.
  const int shown = state < 0 ? 0 : state;
  const WCHAR* form = dark ? u"_dark" : selected ? u"_selected" : hovered ? u"_hover" : u"";
  image.Format(u"file='presence_%d%s.png'", shown, form);
  return TRUE;
}

}  // namespace Skarn
