/*
 * Default values of the shared words; g_qel_xml starts empty, so windows use the resource layouts
 * until it is filled.
 */
#include "skarn/Globals.h"

namespace Skarn {

std::map<UINT, std::u16string> g_qel_xml;
std::u16string g_strDefaultFont_SegoeUI = u"Segoe UI";
std::u16string g_strDefaultFont_Tahoma = u"Tahoma";
std::u16string g_strAll = u"all";
std::u16string g_strAtAll = u"@all";
std::u16string g_strUntitled = u"Untitled";

}  // namespace Skarn
