#pragma once
// The search box: a rich edit that tells its window of clicks and keys. A left-button press
// and release inside it sends "ClickableRichEditClick"; each key pressed while it has the
// focus sends "ClickableRichEditKeydown" (wParam the virtual key, lParam the key's flags)
// before the key goes on to the editing, so typing still types. Both are sent at once, from
// the control. Layout class "ClickableRichEdit" (made by the window's builder callback),
// interface "ClickableRichEdit".

#include "duilib/RichEditUI.h"

#define DUI_MSGTYPE_CLICKABLERICHEDITCLICK (u"ClickableRichEditClick")
#define DUI_MSGTYPE_CLICKABLERICHEDITKEYDOWN (u"ClickableRichEditKeydown")

namespace Skarn {

class CClickableRichEdit : public DuiLib::CRichEditUI {
 public:
  CClickableRichEdit();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoEvent(DuiLib::TEventUI& event) override;

 private:
  bool m_bPressed = false;
};

inline LPCTSTR ClickableRichEditClassName() { return u"ClickableRichEdit"; }

}  // namespace Skarn
