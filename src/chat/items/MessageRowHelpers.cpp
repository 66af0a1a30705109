/*
 * Tells whether the user sent a row and whether its reactions show, and resets a rich edit's
 * formatting. The functions keep no state, and the two questions answer no for a null row or
 * layout.
 */
#include "chat/items/MessageRowHelpers.h"

#include "chat/items/MessageEmojiReactionLayoutUI.h"
#include "chat/items/MessageItemBase.h"
#include "duilib/RichEditUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"

bool IsMessageFromMyself(const CMessageItemBase* row) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* myself = messenger ? messenger->GetMyself() : nullptr;
  const WCHAR* myJid = myself ? myself->GetJid() : nullptr;
  if (!row || !myJid || !*myJid) return false;
  const Vrel::CStringW sender = row->GetSenderJid();
  // An empty sender is ruled out before the comparison, so a row without one never counts as the
  // user's own.
  return !sender.IsEmpty() && sender.CompareNoCase(myJid) == 0;
}

int HasReactionsShown(const CMessageEmojiReactionLayoutUI* layout) {
  if (!layout || !layout->IsVisible()) return 0;
  for (int i = 0; i < layout->GetCount(); ++i) {
    const DuiLib::CControlUI* chip = layout->GetItemAt(i);
    if (chip && chip->IsVisible()) return 1;
  }
  return 0;
}

void SetPlainTextFormat(DuiLib::CRichEditUI& edit, COLORREF colour) {
  CHARFORMAT2W format{};
  format.cbSize = sizeof(format);
  // Bold and link are named in the mask but not in dwEffects, and that is what clears them.
  format.dwMask = CFM_COLOR | CFM_BACKCOLOR | CFM_UNDERLINETYPE | CFM_LINK | CFM_BOLD;
  format.crTextColor = colour;
  format.dwEffects = CFE_AUTOBACKCOLOR;
  format.bUnderlineType = CFU_UNDERLINENONE;
  edit.SetSelAll();
  edit.SetSelectionCharFormat(format);
  edit.SetSel(-1, -1);
}
