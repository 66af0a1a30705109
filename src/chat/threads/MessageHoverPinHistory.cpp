/*
 * Puts an unpin button and a more menu on items of the pin history. ShowOnItem adds the bar to the
 * item directly instead of to its menu placeholder, then decides whether unpin applies. Clicks
 * come through OnButtonNotify, which unpins at once or has ShowMoreMenu build the menu for the
 * hovered item. What a menu entry does is left to the sink set on the menu.
 */
#include "chat/threads/MessageHoverPinHistory.h"

#include "chat/ResourceIds.h"
#include "chat/items/MessageItemBase.h"
#include "chat/services/ISessionService.h"
#include "chat/services/WindowHelpers.h"
#include "duilib/ButtonUI.h"
#include "duilib/PaintManagerUI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {

constexpr RECT kPinHistoryBarPos = {-16, 4, -16, 4};
constexpr int kPinHistoryBarHeight = 23;

DuiLib::CButtonUI* PinHistoryButton(CMessageHoverOptionBase* bar, LPCTSTR name) {
  DuiLib::CControlUI* control = bar->FindSubControl(name);
  return control ? static_cast<DuiLib::CButtonUI*>(control->GetInterface(u"Button")) : nullptr;
}

}  // namespace

CMessageHoverPinHistory::CMessageHoverPinHistory(DuiLib::CPaintManagerUI* manager)
    : CMessageHoverOptionBase(manager, chat_res::kLayoutHoverOptionsPinHistory) {}

CMessageHoverPinHistory::~CMessageHoverPinHistory() = default;

void CMessageHoverPinHistory::DoInit() {
  if (!TakeFirstInit()) return;
  m_pBtnUnpin = PinHistoryButton(this, u"btn_unpin");
  m_pBtnMore = PinHistoryButton(this, u"btn_more");
  if (m_pBtnUnpin) {
    m_pBtnUnpin->OnNotify += DuiLib::MakeDelegate(this, &CMessageHoverPinHistory::OnButtonNotify);
    m_pBtnUnpin->SetToolTip(module_res::Text(chat_res::kStringHoverUnpin).GetString());
  }
  if (m_pBtnMore) {
    m_pBtnMore->OnNotify += DuiLib::MakeDelegate(this, &CMessageHoverPinHistory::OnButtonNotify);
    m_pBtnMore->SetToolTip(module_res::Text(chat_res::kStringHoverMoreOptions).GetString());
  }
  // The size and the floating place depend on both buttons. If one is missing the bar keeps the
  // layout's own size, though the button that was found is already bound.
  if (!m_pBtnUnpin || !m_pBtnMore) return;
  SetFloat(true);
  SetFloatPos(kPinHistoryBarPos);
  // The width is taken once, for both buttons together, and is not worked out again when
  // ShowOnItem hides the unpin button.
  SetFixedWidth(GetControlOuterWidth(m_pBtnUnpin) + GetControlOuterWidth(m_pBtnMore), true);
  SetFixedHeight(kPinHistoryBarHeight);
}

// Without an item or a session service the answer is no.
bool CMessageHoverPinHistory::MayPin(CMessageItemBase* item) const {
  ISessionService* service = GetSessionService();
  return item && service &&
         service->CanPinMessage(item->GetSessionId().GetString(), item->GetMessageId().GetString());
}

void CMessageHoverPinHistory::ShowOnItem(CMessageItemBase* item) {
  if (!item) return;
  // The item serves as its own container. That is why HideFromItem is overridden too: the base
  // compares the bar's parent with the menu placeholder, which the bar does not sit in here.
  MoveInto(item, item);
  ShowBar();
  ISessionService* service = GetSessionService();
  // Tested only after MoveInto, because the first move runs DoInit, which fills this pointer.
  if (!m_pBtnUnpin) return;
  const bool current = service && service->IsPinnedMessage(item->GetSessionId().GetString(),
                                                           item->GetMessageId().GetString());
  // Decided on every show, even on the same item, so a pin changed in the meantime is picked up.
  // MayPin is asked only for a message that is pinned now.
  m_pBtnUnpin->SetVisible(current && MayPin(item));
}

void CMessageHoverPinHistory::HideFromItem(CMessageItemBase* item) {
  if (item && item == GetHoveredItem()) SetVisible(false);
}

bool CMessageHoverPinHistory::HasFocusedButton() {
  return (m_pBtnUnpin && m_pBtnUnpin->IsFocused()) || (m_pBtnMore && m_pBtnMore->IsFocused());
}

bool CMessageHoverPinHistory::OnButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_CLICK) return true;
  CMessageItemBase* item = GetHoveredItem();
  if (msg->pSender == m_pBtnUnpin && item) {
    if (ISessionService* service = GetSessionService())
      service->UnpinMessage(item->GetSessionId().GetString(), item->GetMessageId(), true);
    // Hidden right after the click, without waiting for the next ShowOnItem to ask for the pinned
    // state.
    m_pBtnUnpin->SetVisible(false);
  } else if (msg->pSender == m_pBtnMore) {
    ShowMoreMenu();
  }
  return true;
}

void CMessageHoverPinHistory::ShowMoreMenu() {
  CMessageItemBase* item = GetHoveredItem();
  // A click while the menu is already up does not build a second one.
  if (!item || !m_pBtnMore || m_moreMenu.GetMenu().IsMenuShown()) return;
  const HWND owner = GetManager() ? GetManager()->GetPaintWindow() : nullptr;
  ISessionService* service = GetSessionService();
  if (!m_moreMenu.Begin(owner) || !service) return;
  // Jump is offered to everyone. A user who may pin gets 71, 67, 68 on the pinned message and 71,
  // 66, 68 on another one; a user who may not gets 71 alone.
  m_moreMenu.Add(kMenuJump, chat_res::kStringHoverMenuJump);
  // The permission is asked again before each entry that depends on it.
  if (MayPin(item)) {
    const bool current = service->IsPinnedMessage(item->GetSessionId().GetString(),
                                                  item->GetMessageId().GetString());
    if (current) m_moreMenu.Add(kMenuUnpin, chat_res::kStringHoverUnpin);
    else m_moreMenu.Add(kMenuPin, chat_res::kStringHoverMenuPin);
  }
  if (MayPin(item))
    m_moreMenu.Add(kMenuRemoveFromHistory, chat_res::kStringHoverMenuRemoveFromHistory);
  // The menu is given the message id along with the button, so it does not depend on the bar
  // staying on this item.
  m_moreMenu.Show(m_pBtnMore, owner, item->GetMessageId());
}
