#include "skarn/Globals.h"

namespace Skarn {

std::map<UINT, std::u16string> g_qel_xml;
std::u16string g_strDefaultFont_SegoeUI = u"Segoe UI";

}  // namespace Skarn
