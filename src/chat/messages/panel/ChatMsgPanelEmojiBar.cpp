// The emoji download bar: a message in view shows an emoji that only the emoji pack draws,
// so the panel offers the pack in a bar over the top of the message list until the pack
// arrives, the user declines it or the list goes to its newest message.

#include "chat/messages/panel/ChatMsgPanel.h"

#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/items/MessageItemBase.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/CheckBoxUI.h"
#include "duilib/HighDpi.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {

// Logical units the bar adds to its tip's height, and the do-not-remind box's row.
constexpr int kEmojiBarFrameHeight = 56;
constexpr int kEmojiBarRemindRowHeight = 23;
// How far down a bar without a height of its own reaches.
constexpr int kEmojiBarUnsizedHeight = 9999;

CEmojiHelper* PanelEmojiHelper() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetEmojiHelper() : nullptr;
}

}  // namespace

void CChatMsgPanel::OfferEmojiPackForVisibleItems(CListUIEx* list) {
  CChatDataManager* data = GetChatDataManager();
  CEmojiHelper* helper = PanelEmojiHelper();
  if (!data || !helper || data->GetEmojiDownloadRemind() == 0 || helper->IsEmojiLoaded()) return;
  if (m_pEmojiDownloadBar && m_pEmojiDownloadBar->IsVisible()) return;
  if (!list || list->GetCount() == 0 || !GetSessionService()) return;
  // Only the rows in view are asked, so a long history costs no more than a short one.
  std::vector<CMessageItemBase*> items;
  GetVisibleListHelper(list).CollectVisibleItems(items);
  for (CMessageItemBase* item : items) {
    if (item && item->NeedsEmojiPack()) {
      UpdateEmojiDownloadBar();
      return;
    }
  }
}

void CChatMsgPanel::UpdateEmojiDownloadBar() {
  CEmojiHelper* helper = PanelEmojiHelper();
  if (!m_pEmojiDownloadBar || !m_pEmojiDownloadTip || !m_pBtnEmojiDownload ||
      !m_pBtnCancelEmojiDownload || !m_pEmojiDontRemindBox || !m_pEmojiDownloadIcon || !helper)
    return;
  if ((!helper->NeedEmojiPack() && helper->IsEmojiLoaded()) || helper->IsDownloadingEmojiPack()) {
    HideEmojiDownloadBar(false);
    return;
  }
  m_pEmojiDownloadBar->SetVisible(true);
  m_pEmojiDownloadTip->SetText(module_res::Text(chat_res::kStringEmojiDownloadTip).GetString());
  m_pBtnEmojiDownload->SetVisible(true);
  m_pBtnEmojiDownload->SetText(module_res::Text(chat_res::kStringDownloadEmoji).GetString());
  m_pEmojiDownloadIcon->SetVisible(true);
  if (CChatDataManager* data = GetChatDataManager()) {
    m_pEmojiDontRemindBox->SetVisible(data->GetEmojiBarFlag() == 0);
    LayoutEmojiDownloadBar();
  }
}

void CChatMsgPanel::LayoutEmojiDownloadBar() {
  if (!m_pEmojiDownloadTip || !m_pEmojiDownloadBar || !m_pEmojiDontRemindBox) return;
  int height = m_pEmojiDownloadTip->GetFixedHeight() + kEmojiBarFrameHeight;
  if (m_pEmojiDontRemindBox->IsVisible()) height += kEmojiBarRemindRowHeight;
  m_pEmojiDownloadBar->SetFixedHeight(height);
  PositionEmojiDownloadBar();
}

// The bar floats: it keeps its place over the list's top edge through the panel's next
// layouts, which place a floating control by its offset from the panel.
void CChatMsgPanel::PositionEmojiDownloadBar() {
  if (!m_pMsgList || !m_pEmojiDownloadBar || !m_pPaintManager) return;
  const DuiLib::CHighDpi* dpi = m_pPaintManager->GetDPIObj();
  const RECT list = m_pMsgList->GetPos();
  const int fixed = m_pEmojiDownloadBar->GetFixedHeight();
  const int height = fixed > 0 ? dpi->ToPixel(fixed) : kEmojiBarUnsizedHeight;
  const RECT bar = {list.left, list.top, list.right, static_cast<LONG>(list.top + height)};
  if (DuiLib::CControlUI* parent = m_pEmojiDownloadBar->GetParent()) {
    const RECT origin = parent->GetPos();
    m_pEmojiDownloadBar->SetFloatPos({dpi->ToLogic(static_cast<int>(bar.left - origin.left)),
                                      dpi->ToLogic(static_cast<int>(bar.top - origin.top)),
                                      dpi->ToLogic(static_cast<int>(bar.right - origin.left)),
                                      dpi->ToLogic(static_cast<int>(bar.bottom - origin.top))});
  }
  m_pEmojiDownloadBar->SetPos(bar, true);
}

void CChatMsgPanel::HideEmojiDownloadBar(bool remember) {
  if (m_pEmojiDownloadBar) m_pEmojiDownloadBar->SetVisible(false);
  if (!remember) return;
  if (CChatDataManager* data = GetChatDataManager()) data->SetEmojiDownloadRemind(0);
}

bool CChatMsgPanel::OnEmojiDownloadBarClick(DuiLib::CControlUI* sender) {
  if (sender == m_pBtnCancelEmojiDownload) {
    auto* box = dynamic_cast<DuiLib::CCheckBoxUI*>(m_pChkEmojiDontRemind);
    HideEmojiDownloadBar(box && box->GetCheck());
    if (CChatDataManager* data = GetChatDataManager()) data->SetEmojiBarFlag(0);
    return true;
  }
  CEmojiHelper* helper = PanelEmojiHelper();
  if (!helper) return false;
  // A pack already on disk (unpacked before, not loaded yet) only needs loading.
  Vrel::CStringW version;
  if (!helper->CheckEmojiPack(version)) {
    helper->LoadEmojiAsync();
    HideEmojiDownloadBar(false);
    GetInputBoxHelper().ShowEmojiSelectWnd(true);
  } else {
    helper->DownloadEmojiPack(version);
  }
  UpdateEmojiDownloadBar();
  return true;
}

void CChatMsgPanel::OnEmojiDownloadTipSize(const RECT* requested) {
  if (!requested || !m_pEmojiDownloadTip || !m_pPaintManager) return;
  const DuiLib::CHighDpi* dpi = m_pPaintManager->GetDPIObj();
  m_pEmojiDownloadTip->SetFixedHeight(
      dpi->ToLogic(static_cast<int>(requested->bottom - requested->top)));
  LayoutEmojiDownloadBar();
}
