/*
 * Searches a window's control tree depth first for the first visible message text with a link that
 * begins as asked, and prints the compose box of whichever chat is shown.
 */
#include "HostLinks.h"

#include <string_view>

#include "HostMainWindow.h"
#include "HostUi.h"
#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/ContainerUI.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "duilib/UIlib.h"

namespace host {

// Defined in HostMainWindow.cpp; both signatures must stay equal.
DuiLib::CContainerUI* AnyShownMessagePanel(IMessagePanelFacts** facts);

namespace {

// The message rows' text controls name themselves by this class.
constexpr std::u16string_view kMessageTextClass = u"TextLinkRichEditUI";

// Message rows stand in lists; the same texts elsewhere (the pinned bar's) are no rows.
DuiLib::CRichEditUI* FindLinkIn(DuiLib::CControlUI* control, const std::u16string& text,
                                CHARRANGE* range, bool inList) {
  // A hidden control ends the search of its whole branch, so a shown text inside it is not met.
  if (!control || !control->IsVisible()) return nullptr;
  auto* edit = dynamic_cast<DuiLib::CRichEditUI*>(control);
  if (edit && inList && std::u16string_view(edit->GetClass()) == kMessageTextClass) {
    const DuiLib::CDuiString shown = edit->GetText();
    for (const CHARRANGE& link : edit->GetLinks()) {
      // Ranges outside the text are passed over, which keeps substr from throwing. With "Hi @Ann!"
      // and the range 3 to 7 the check passes, and substr(3, 4) gives "@Ann".
      if (link.cpMin < 0 || link.cpMax <= link.cpMin || link.cpMax > shown.GetLength()) continue;
      const std::u16string_view linked =
          shown.View().substr(size_t(link.cpMin), size_t(link.cpMax - link.cpMin));
      if (!linked.starts_with(text)) continue;
      *range = link;
      return edit;
    }
    return nullptr;
  }
  // Once a list is passed, the flag stays set for everything below it.
  inList = inList || dynamic_cast<DuiLib::CListUI*>(control);
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(control);
  for (int i = 0, n = container ? container->GetCount() : 0; i < n; ++i)
    if (DuiLib::CRichEditUI* found = FindLinkIn(container->GetItemAt(i), text, range, inList))
      return found;
  return nullptr;
}

}  // namespace

DuiLib::CRichEditUI* FindShownMessageLink(HWND hwnd, const std::u16string& text, CHARRANGE* range) {
  DuiLib::CPaintManagerUI* pm = PaintManagerOf(hwnd);
  return pm && !text.empty() ? FindLinkIn(pm->GetRoot(), text, range, false) : nullptr;
}

bool PrintComposeBoxOfShownChat() {
  IMessagePanelFacts* facts = nullptr;
  return AnyShownMessagePanel(&facts) && PrintComposeBox(facts->GetPanelSessionId());
}

}  // namespace host
