#pragma once
// The links in the message rows of a module window, as the user sees them: the first shown
// one whose text begins with a given text, for the demo's clicks on a mention or an address.

#include <string>

#include "duilib/RichEditFormat.h"

namespace DuiLib {
class CRichEditUI;
}  // namespace DuiLib

namespace host {

// The first shown message text of the window, in tree order, holding a link whose text
// begins with `text`; null when none does. `range` gets that link's characters.
DuiLib::CRichEditUI* FindShownMessageLink(HWND hwnd, const std::u16string& text, CHARRANGE* range);
// The compose box of the shown chat after a link click, as PrintComposeBox tells it; false
// when no chat is shown.
bool PrintComposeBoxOfShownChat();

}  // namespace host
