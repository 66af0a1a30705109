/*
 * Draws one reaction chip, an emoji picture followed by its count, and turns clicks, keys and
 * hovering into calls on the reaction manager. The count travels through the chip's text:
 * UpdateCountText writes it, EstimateSize measures it, PaintText draws it and UpdateAccessibleName
 * reads it back. That last method also needs the short name found by LoadChipImage, so it has to
 * run after both. Mouse and keyboard clicks meet in OnChipNotify, while two one-shot timers, one
 * for hovering and one for waiting, end in OnTimer. m_pManager is the window's paint manager and
 * m_pManager2 the reaction manager; either is tested before use.
 */
#include "emoji/reactions/EmojiReactionItem.h"

#include <climits>
#include <string>

#include "chat/ChatUIManager.h"
#include "chat/services/ChatSessionService.h"
#include "duilib/ContainerUI.h"
#include "duilib/DrawInfo.h"
#include "duilib/NotifyUI.h"
#include "duilib/UIDefine.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "emoji/EmojiHelper.h"
#include "emoji/EmojiReactionManager.h"
#include "emoji/IEmojiItem.h"
#include "emoji/ResourceIds.h"
#include "emoji/reactions/EmojiReactionBuddyListTooltipWnd.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "skarn/ClickGuard.h"
#include "skarn/LoadResString.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr const WCHAR* kReactionChipOwnBk =
    u"res='emoji_reaction_bk_own.svg' restype='TKIMGRES' corner='8,8,8,8' "
    u"highcontrast_coloradaptive='true' highcontrast_coloradaptive_type='2' ";
constexpr const WCHAR* kReactionChipHoverBk =
    u"res='emoji_reaction_bk_hover.svg' restype='TKIMGRES' corner='8,8,8,8' "
    u"highcontrast_coloradaptive='true' highcontrast_coloradaptive_type='2' ";
// Both values are before DPI scaling. The picture ends at 6 + 16 = 22, so the left text padding of
// 25 set in the constructor leaves a gap of 3 before the count.
constexpr int kReactionChipImageSize = 16;
constexpr int kReactionChipImageLeft = 6;

// The text with its first %s and %d filled in, in the order they stand.
std::u16string ReactionChipFormat(std::u16string_view pattern, std::u16string_view name,
                                  int count) {
  // Placeholders are matched by kind, not by position, so a translated pattern may put the count
  // before the name. A percent sign followed by anything else is copied as it stands, and the
  // inserted name is not searched for placeholders.
  std::u16string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == u'%' && i + 1 < pattern.size()) {
      const char16_t kind = pattern[i + 1];
      if (kind == u's') {
        out += name;
        ++i;
        continue;
      }
      if (kind == u'd') {
        for (char c : std::to_string(count)) out += static_cast<char16_t>(c);
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace

CEmojiReactionItem::CEmojiReactionItem() {
  ApplyAttributeList(
      u"autowidth=\"true\" showhandcursor=\"true\" textpadding=\"25,0,6,0\" font=\"2\" "
      u"height=\"25\"");
  SetAttribute(u"buttonbehavior", u"true");
  SetName(u"emoji_reaction_chip");
  UpdateBackground();
  // GetControlFlags reports a tab stop only while the keyboard is enabled, so a new chip stays out
  // of the tab order until that is switched on.
  SetKeyboardEnabled(false);
  OnNotify += DuiLib::MakeDelegate(this, &CEmojiReactionItem::OnChipNotify);
  m_textColor = 0xFF000000;
}

CEmojiReactionItem::~CEmojiReactionItem() {
  // Both timers are started with this chip as their target, so neither may outlive it.
  m_waitTimer.Stop();
  m_hoverTimer.Stop();
}

LPCTSTR CEmojiReactionItem::GetClass() const { return u"EmojiReactionItemUI"; }

UINT CEmojiReactionItem::GetControlFlags() const {
  UINT flags = IsKeyboardEnabled() ? UIFLAG_TABSTOP : 0;
  if (IsEnabled()) flags |= UIFLAG_SETCURSOR | 8;
  return flags;
}

// The four attributes handled here are kept by the chip and not passed to the base class. A null
// value counts as empty text, which turns the two flags off and sets the font to -1.
void CEmojiReactionItem::SetAttribute(LPCTSTR name, LPCTSTR value) {
  const std::u16string_view key = pt::WideView(name);
  const std::u16string_view text = value ? pt::WideView(value) : std::u16string_view();
  if (key == u"autowidth") {
    m_autoWidth = text == u"true";
  } else if (key == u"showhandcursor") {
    m_handCursor = text == u"true";
  } else if (key == u"textpadding") {
    DuiLib::ParseRect(value, m_textPadding);
  } else if (key == u"font") {
    m_font = text.empty() ? -1 : std::stoi(std::string(text.begin(), text.end()));
  } else {
    CEmojiGifImageUI::SetAttribute(name, value);
  }
}

// Stores the number only. What is shown and read out changes once UpdateCountText and then
// UpdateAccessibleName have run.
void CEmojiReactionItem::SetCount(LONGLONG count) {
  // The backend counts in 64 bits; the chip keeps what an int holds and shows "999+" long
  // before that matters.
  m_count = count > INT_MAX ? INT_MAX : count < INT_MIN ? INT_MIN : static_cast<int>(count);
}

// The base class decides the height; only the width is replaced, and only when a paint manager is
// there to measure with. At 100% scaling a text 14 wide gives 25 + 14 + 6 = 45, and an empty one
// 31.
SIZE CEmojiReactionItem::EstimateSize(SIZE available) {
  SIZE size = CEmojiGifImageUI::EstimateSize(available);
  if (!m_autoWidth || !m_pManager) return size;
  const RECT pad = ToPixel(m_textPadding);
  const DuiLib::CDuiString text = GetText();
  const SIZE textSize =
      text.IsEmpty() ? SIZE{0, 0}
                     : DuiLib::CRenderEngine::GetTextSize(m_pManager->GetPaintDC(), m_pManager,
                                                          text, m_font, DT_SINGLELINE);
  size.cx = pad.left + textSize.cx + pad.right;
  return size;
}

void CEmojiReactionItem::DoEvent(DuiLib::TEventUI& event) {
  switch (event.Type) {
    case DuiLib::UIEVENT_SETCURSOR:
      ::SetCursor(::LoadCursorW(nullptr, m_handCursor ? IDC_HAND : IDC_ARROW));
      return;
    case DuiLib::UIEVENT_MOUSEENTER:
      m_hot = true;
      Invalidate();
      break;
    case DuiLib::UIEVENT_MOUSELEAVE:
      m_hot = false;
      Invalidate();
      break;
    case DuiLib::UIEVENT_KEYDOWN:
      switch (event.chKey) {
        case VK_LEFT:
        case VK_UP: MoveFocus(false); break;
        case VK_RIGHT:
        case VK_DOWN: MoveFocus(true); break;
        case VK_SPACE:
        case VK_RETURN:
          // Sent as an ordinary click notification, so the keyboard takes the same path through
          // OnChipNotify as the mouse.
          if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_CLICK);
          return;
        default: break;
      }
      break;
    default: break;
  }
  CEmojiGifImageUI::DoEvent(event);
}

void CEmojiReactionItem::PaintBkImage(HDC hDC) {
  if (m_own) {
    CControlUI::PaintBkImage(hDC);
  } else if (m_hot && !m_hotImage.IsEmpty()) {
    DuiLib::CRenderEngine::DrawImageString(hDC, m_pManager, m_rcItem, m_rcItem, m_hotImage);
  }
  if (!HasImage() || !m_pManager) return;
  // The emoji at its own size near the left edge, centred in height; the count follows.
  const int size = m_pManager->GetDPIObj()->ToPixel(kReactionChipImageSize);
  const int left = m_rcItem.left + m_pManager->GetDPIObj()->ToPixel(kReactionChipImageLeft);
  const int top = m_rcItem.top + (m_rcItem.bottom - m_rcItem.top - size) / 2;
  const RECT whole = m_rcItem;
  // The base class paints into m_rcItem, so the rectangle is narrowed for that one call and must
  // be restored, or later painting and layout would use the picture's square. In a chip 25 high
  // with top 10, the picture's top is 10 + (25 - 16) / 2 = 14.
  m_rcItem = RECT{left, top, left + size, top + size};
  CEmojiGifImageUI::PaintBkImage(hDC);
  m_rcItem = whole;
}

void CEmojiReactionItem::PaintText(HDC hDC) {
  const DuiLib::CDuiString text = GetText();
  if (text.IsEmpty() || !m_pManager) return;
  const RECT pad = ToPixel(m_textPadding);
  RECT rc{m_rcItem.left + pad.left, m_rcItem.top + pad.top, m_rcItem.right - pad.right,
          m_rcItem.bottom - pad.bottom};
  DuiLib::CRenderEngine::DrawText(hDC, m_pManager, rc, text, m_textColor, m_font,
                                  DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

DuiLib::CDuiString CEmojiReactionItem::GetAccText() const {
  return DuiLib::CDuiString(m_accName.GetString());
}

void CEmojiReactionItem::UpdateCountText() {
  // Zero or less leaves the previous text in place.
  if (m_count <= 0) return;
  if (m_count > 999) {
    SetText(u"999+");
    return;
  }
  std::u16string text;
  for (char c : std::to_string(m_count)) text += static_cast<char16_t>(c);
  SetText(text.c_str());
}

// Has to run again whenever m_own changes, as the background, hover picture and text colour all
// follow from it. An own chip has no hover picture because its background is always painted.
void CEmojiReactionItem::UpdateBackground() {
  if (m_own) {
    SetBkImage(kReactionChipOwnBk);
    m_hotImage.Empty();
    m_textColor = 0xFF0862D1;
  } else {
    SetBkImage(u"");
    m_hotImage = kReactionChipHoverBk;
    m_textColor = 0xFF000000;
  }
  Invalidate();
}

void CEmojiReactionItem::LoadChipImage() {
  CChatUIManager* chat = GetChatUIManager();
  CEmojiHelper* catalogue = chat ? chat->GetEmojiHelper() : nullptr;
  if (!catalogue) return;
  // The catalogue is searched by the emoji without its joiners, so the lookup works on a stripped
  // copy and m_emoji keeps its full form for the manager.
  Vrel::CStringW base = m_emoji;
  CEmojiHelper::StripEmojiJoiners(base);
  const auto& byBase = catalogue->GetEmojiByBaseText();
  auto found = byBase.find(base);
  // An emoji the catalogue does not know keeps its count alone.
  if (found == byBase.end() || !found->second) return;
  IEmojiItem* entry = found->second.get();
  const Vrel::CStringW path = entry->GetImagePath();
  if (LoadImage(path.GetString(), u"TKEMOJIRES")) {
    const int size = m_pManager ? m_pManager->GetDPIObj()->ToPixel(kReactionChipImageSize)
                                : kReactionChipImageSize;
    SetImageSize(size, size);
  } else if (!catalogue->IsEmojiLoaded() && m_pManager2) {
    m_pManager2->SetImagesStale();
  }
  // Set even when the picture failed to load, so the chip can still have an accessible name.
  m_shortName = entry->GetShortCut();
}

void CEmojiReactionItem::UpdateAccessibleName() {
  const DuiLib::CDuiString text = GetText();
  int count = 0;
  for (char16_t c : text.View()) {
    if (c < u'0' || c > u'9') break;
    // Stops at INT_MAX instead of overflowing: 214748363 can still take any digit, a larger value
    // cannot. The text "999+" ends at the plus sign and gives 999.
    count = count > (INT_MAX - 9) / 10 ? INT_MAX : count * 10 + (c - u'0');
  }
  if (text.IsEmpty()) count = -1;
  if (m_shortName.IsEmpty() || count < 0) {
    m_accName.Empty();
    return;
  }
  const WCHAR* pattern =
      Skarn::LoadResStringEx(m_own ? kStringReactionChipOwnName : kStringReactionChipOtherName);
  m_accName =
      ReactionChipFormat(pt::WideView(pattern ? pattern : u""), m_shortName.View(), count).c_str();
}

void CEmojiReactionItem::SetWaitingForBuddies(bool waiting) {
  m_waiting = waiting;
  if (waiting) m_waitTimer.Start(kWaitMs, this, false);
  else m_waitTimer.Stop();
}

bool CEmojiReactionItem::OnChipNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->pSender != this) return true;
  const std::u16string_view type = msg->sType.View();
  if (type == DUI_MSGTYPE_CLICK) {
    OnChipClicked();
  } else if (type == DUI_MSGTYPE_MOUSEENTER) {
    // The list of people is asked for only if the pointer stays for kHoverMs; leaving earlier
    // stops the timer.
    m_hoverTimer.Start(kHoverMs, this, false);
  } else if (type == DUI_MSGTYPE_MOUSELEAVE) {
    m_hoverTimer.Stop();
    // The pointer may still reach the row's tooltip within its half second.
    if (CEmojiReactionBuddyListTooltipWnd* tooltip =
            m_pManager2 ? m_pManager2->GetTooltipWindow() : nullptr)
      tooltip->StartHideTimer();
  }
  return true;
}

void CEmojiReactionItem::OnChipClicked() {
  CChatSessionService* service = GetChatSessionService();
  if (!GetChatDataManager() || !service || !m_pManager2) return;
  if (Skarn::ButtonJustClicked()) return;
  if (!GetKavoMessenger()) return;
  const Vrel::CStringW sessionId = m_pManager2->GetMessageSessionId();
  if (!service->CanReplyInSession(sessionId.GetString())) return;
  // The manager may rebuild the row while it toggles: keep what is needed first.
  const Vrel::CStringW emoji = m_emoji;
  CEmojiReactionManager* manager = m_pManager2;
  manager->ToggleReaction(emoji);
  // This chip may be gone after the toggle, so only local copies are used from here on, and
  // OnChipNotify touches no member afterwards either. The chip is looked up again by its emoji,
  // and none is found if the row no longer has it. A found chip starts its hover delay afresh, so
  // ShowWhoReacted runs after the change.
  if (CEmojiReactionItem* chip = manager->FindChip(emoji)) {
    chip->SetWaitingForBuddies(false);
    chip->m_hoverTimer.Start(kHoverMs, chip, false);
  }
}

void CEmojiReactionItem::MoveFocus(bool forward) {
  auto* parent = dynamic_cast<DuiLib::CContainerUI*>(GetParent());
  if (!parent) return;
  const int count = parent->GetCount();
  const int self = parent->GetItemIndex(this);
  for (int i = forward ? self + 1 : self - 1; i >= 0 && i < count; i += forward ? 1 : -1) {
    if (auto* chip = dynamic_cast<CEmojiReactionItem*>(parent->GetItemAt(i))) {
      chip->SetFocus();
      return;
    }
  }
  // Reached when no chip lies in that direction. With two chips and a closing button, Right on the
  // second chip and Left on the first both go to the button.
  DuiLib::CControlUI* last = count > 0 ? parent->GetItemAt(count - 1) : nullptr;
  if (last && last->GetInterface(u"Button")) last->SetFocus();
}

void CEmojiReactionItem::OnTimer(Vrel::CTimerID* timer) {
  // Stopped first, so each start leads to a single firing.
  timer->Stop();
  if (timer == &m_waitTimer) {
    m_waiting = false;
  } else if (timer == &m_hoverTimer && m_pManager2) {
    m_pManager2->ShowWhoReacted(m_emoji, false);
  }
}
