#include "skarn/Globals.h"

namespace Skarn {

std::map<UINT, std::u16string> g_qel_xml;

}  // namespace Skarn
