/*
 * Fills and runs a small popup of emoji cells, a separator and a more button that reports to one
 * sink at a time. Show adopts the owner's paint manager, stores the sink, marks the cells and
 * refills them if a change was flagged while hidden; FillItems reads the emoji catalogue and asks
 * the sink which emoji it holds. Clicks on a cell or the button arrive through the DuiLib OnNotify
 * and go on to the sink. The hide timer and the owner's filtered messages both end in HidePopup,
 * which detaches the sink before telling it.
 */
#include "emoji/reactions/EmojiReactionSelectWindow.h"

#include <algorithm>
#include <string_view>

#include "chat/ChatUIManager.h"
#include "chat/services/HexCodePointsToText.h"
#include "controls/ControlBinding.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/ContainerUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "emoji/EmojiHelper.h"
#include "emoji/IEmojiItem.h"
#include "emoji/ResourceIds.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// Null until a chat UI manager exists, so callers check the result and leave their state as it
// was.
CEmojiHelper* ReactionPickerCatalogue() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetEmojiHelper() : nullptr;
}

// The popups' style without activation: the message list keeps the focus and its typing.
constexpr DWORD kReactionPickerExStyle = 0x08000180;
constexpr int kReactionPickerPlacement = CPopupWindow::kAboveAnchor;
constexpr float kReactionPickerAlignment = 0.5f;
constexpr int kReactionPickerGap = -5;

constexpr const WCHAR* kReactionSeparatorAttributes =
    u"width=\"1\" height=\"20\" padding=\"5,5,5,5\" bkcolor=\"#FFCDCDCD\"";
// Values that hold several settings quote them with single quotes, because the parser below ends a
// value at the next double quote.
constexpr const WCHAR* kReactionMoreAttributes =
    u"width=\"20\" height=\"30\" showhandcursor=\"true\" normalimage=\"res='icon_more_normal.svg' "
    u"restype='TKIMGRES' valign='center' halign='center' highcontrast_coloradaptive='true' \" "
    u"highcontrast_showimage=\"true\" highcontrast_showborder=\"false\" ";
constexpr const WCHAR* kReactionSelectedBackground =
    u"res='emoji_reaction_selected_bg.svg' restype='TKIMGRES' corner='5,5,5,5' ";

// Attribute text of the form name="value" name2="value2", applied in order.
void ApplyReactionPickerAttributes(DuiLib::CControlUI* control, std::u16string_view list) {
  // Text such as width="20" height="30" takes two rounds: the first sets width to 20 and leaves
  // the position on the space after the closing quote, which the trimming loop then strips from
  // the second name. Malformed text ends the parse quietly, with the attributes before it already
  // applied.
  size_t at = 0;
  while (at < list.size()) {
    const size_t eq = list.find(u'=', at);
    if (eq == std::u16string_view::npos || eq + 1 >= list.size() || list[eq + 1] != u'"') return;
    const size_t close = list.find(u'"', eq + 2);
    if (close == std::u16string_view::npos) return;
    std::u16string_view name = list.substr(at, eq - at);
    while (!name.empty() && name.front() == u' ') name.remove_prefix(1);
    // SetAttribute takes plain character pointers and a string_view has no terminator, so both
    // parts are copied into strings first.
    const std::u16string key(name);
    const std::u16string value(list.substr(eq + 2, close - eq - 2));
    control->SetAttribute(key.c_str(), value.c_str());
    at = close + 1;
  }
}

}  // namespace

// ---- CEmojiReactionSelectItem ----

CEmojiReactionSelectItem::CEmojiReactionSelectItem(CEmojiReactionSelectWindow* owner)
    : m_pOwner(owner) {
  // The picture clicks and reports the pointer's coming and going like a button.
  SetAttribute(u"buttonbehavior", u"true");
}

// The timer was started with this item as its callback, so it must not outlive the item.
CEmojiReactionSelectItem::~CEmojiReactionSelectItem() { m_tooltipTimer.Stop(); }

void CEmojiReactionSelectItem::DoInit() {
  CEmojiGifImageUI::DoInit();
  SetAttribute(u"cursor", u"hand");
  SetFixedWidth(kSize);
  SetFixedHeight(kSize);
  OnNotify += DuiLib::MakeDelegate(this, &CEmojiReactionSelectItem::OnItemNotify);
}

bool CEmojiReactionSelectItem::OnItemNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  // Returns true on foreign or empty notifications too, so that DuiLib goes on to any other
  // delegate of the event.
  if (!msg || msg->pSender != this) return true;
  if (msg->sType == DUI_MSGTYPE_MOUSEENTER) SetHot(true);
  else if (msg->sType == DUI_MSGTYPE_MOUSELEAVE) SetHot(false);
  return true;
}

void CEmojiReactionSelectItem::DoEvent(DuiLib::TEventUI& event) {
  if (event.Type == DuiLib::UIEVENT_SETFOCUS) {
    // The base class runs first here and on focus loss, so that its focus flag is already up to
    // date when SetHot recomputes the inset through IsFocused.
    CEmojiGifImageUI::DoEvent(event);
    SetHot(true);
    if (!m_tooltipTimer.IsRunning()) m_tooltipTimer.Start(kTooltipDelayMs, this, false);
    return;
  }
  if (event.Type == DuiLib::UIEVENT_KILLFOCUS) {
    CEmojiGifImageUI::DoEvent(event);
    SetHot(false);
    if (m_pManager) m_pManager->HideToolTip(this);
    return;
  }
  CEmojiGifImageUI::DoEvent(event);
}

void CEmojiReactionSelectItem::OnTimer(Vrel::CTimerID* timer) {
  if (timer != &m_tooltipTimer) return;
  // Stopped at the first tick, which makes the delay a single shot. Losing focus does not stop the
  // timer, so the next line checks again that the pointer or the focus is still here before
  // showing the tooltip.
  m_tooltipTimer.Stop();
  if ((m_hot || IsFocused()) && m_pManager) m_pManager->ShowToolTip(this);
}

void CEmojiReactionSelectItem::SetHot(bool hot) {
  m_hot = hot;
  UpdateLook();
}

void CEmojiReactionSelectItem::UpdateLook() {
  SetBkImage(m_selected ? kReactionSelectedBackground : u"");
  // Focus counts as well as the pointer, so a focused cell stays large when the pointer leaves it.
  // At rest the 30-unit cell shows a 24-unit picture (30 - 3 - 3), otherwise the full 30.
  m_imageInset = (m_hot || IsFocused()) ? 0 : kRestingInset;
  Invalidate();
}

void CEmojiReactionSelectItem::SetSelected(bool selected) {
  if (!IsEnabled()) return;
  m_selected = selected;
  UpdateLook();
  // The mark is only a background picture, so assistive tools get the state as a suffix to the
  // accessible name.
  if (DuiLib::CAccProxyObject* acc = GetAccProxyObject()) {
    Vrel::CStringW suffix = u", ";
    suffix +=
        module_res::Text(selected ? kStringReactionItemSelected : kStringReactionItemNotSelected);
    acc->SetSuffixName(suffix.GetString());
  }
}

const Vrel::CStringW& CEmojiReactionSelectItem::GetEffectiveText() const {
  return m_skinTonedText.IsEmpty() ? m_emojiText : m_skinTonedText;
}

void CEmojiReactionSelectItem::SetEmoji(const Vrel::CStringW& text, const Vrel::CStringW& toned) {
  m_emojiText = text;
  m_skinTonedText = toned;
  LoadEmojiPicture();
}

void CEmojiReactionSelectItem::LoadEmojiPicture() {
  CEmojiHelper* catalogue = ReactionPickerCatalogue();
  if (!catalogue) return;
  Vrel::CStringW key = GetEffectiveText();
  // The lookup runs on a copy with the joiners stripped; the item's own text keeps them, since
  // that is what the sink receives.
  CEmojiHelper::StripEmojiJoiners(key);
  const auto& byText = catalogue->GetEmojiByBaseText();
  auto it = byText.find(key);
  if (it == byText.end() || !it->second) return;
  IEmojiItem* entry = it->second.get();
  const Vrel::CStringW resource = entry->GetCode() + u".svg";
  // The packaged resource named after the emoji's code comes first; the catalogue's image path is
  // tried only when that fails to load.
  if (!LoadImage(resource.GetString(), kEmojiResourceType)) {
    const Vrel::CStringW path = entry->GetImagePath();
    LoadImage(path.GetString(), nullptr);
  }
  // Without a paint manager there is no scale to apply, so the unscaled size is used.
  const int size = m_pManager ? m_pManager->GetDPIObj()->ToPixel(kSize) : kSize;
  SetImageSize(size, size);
  SetToolTip(entry->GetShortCut().GetString());
  Invalidate();
}

void CEmojiReactionSelectItem::PaintBkImage(HDC hDC) {
  // The rounded mark fills the cell; the picture sits within the inset.
  DuiLib::CControlUI::PaintBkImage(hDC);
  // The base painter draws into m_rcItem, so the rectangle is shrunk for that one call and must be
  // restored afterwards, or each repaint would shrink the cell further. With an inset of 3 pixels,
  // a cell from 100 to 130 paints its picture from 103 to 127.
  const RECT whole = m_rcItem;
  const int inset = m_pManager ? m_pManager->GetDPIObj()->ToPixel(m_imageInset) : m_imageInset;
  m_rcItem = {whole.left + inset, whole.top + inset, whole.right - inset, whole.bottom - inset};
  CEmojiGifImageUI::PaintBkImage(hDC);
  m_rcItem = whole;
}

// ---- CEmojiReactionSelectWindow ----

CEmojiReactionSelectWindow::CEmojiReactionSelectWindow()
    : CPopupWindow(false, kLayoutEmojiReactionSelect) {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : {kNotifyBannerBarHidden, kNotifySkinToneChanged, kNotifyRecentEmojiAdded})
    hub->AddHandler(id, this);
}

CEmojiReactionSelectWindow::~CEmojiReactionSelectWindow() {
  // Notifications and owner filters hold pointers to this object, so they are detached before the
  // window goes. If DestroyWindow leads to RemoveOwnerFilters again, the null owner makes that
  // call return at once.
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  RemoveOwnerFilters();
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

LPCTSTR CEmojiReactionSelectWindow::GetWindowClassName() const {
  return u"TKEmojiReactionSelectWndClass";
}

HWND CEmojiReactionSelectWindow::CreatePopup(HWND hParent, LPCWSTR pstrName, UINT uScaleFactor) {
  return CreateDuiWindow(hParent, pstrName, kPopupStyle, kReactionPickerExStyle,
                         static_cast<int>(uScaleFactor), hParent, FALSE);
}

void CEmojiReactionSelectWindow::InitControls() {
  BuildControls();
  if (m_hWnd) Skarn::SetMagicWindowProperty(m_hWnd);
}

void CEmojiReactionSelectWindow::BuildControls() {
  m_pEmojiContainer = BindControl<DuiLib::CContainerUI>(&m_pm, u"emoji_container", u"Container");
  // Without the container no cells or buttons are created and their pointers stay null, which the
  // other methods test for.
  if (!m_pEmojiContainer) return;
  for (int i = 0; i < kItemCount; ++i) {
    auto* item = new CEmojiReactionSelectItem(this);
    item->SetName(u"emoji_reaction_item");
    m_pEmojiContainer->Add(item);
  }
  // FillItems finds the cells through the container, so it has to follow the loop that adds them.
  // The order of the Add calls is also the order on screen.
  FillItems();
  m_pSeparator = new DuiLib::CControlUI();
  ApplyReactionPickerAttributes(m_pSeparator, kReactionSeparatorAttributes);
  m_pEmojiContainer->Add(m_pSeparator);
  m_pMoreButton = new DuiLib::CButtonUI();
  m_pMoreButton->SetName(u"btn_emoji_reaction_more");
  ApplyReactionPickerAttributes(m_pMoreButton, kReactionMoreAttributes);
  if (DuiLib::CAccProxyObject* acc = m_pMoreButton->GetAccProxyObject())
    acc->SetDisplayName(module_res::Text(kStringReactionMoreName).GetString());
  m_pEmojiContainer->Add(m_pMoreButton);
}

std::vector<CEmojiReactionSelectItem*> CEmojiReactionSelectWindow::GetItems() const {
  std::vector<CEmojiReactionSelectItem*> items;
  if (!m_pEmojiContainer) return items;
  // The separator and the more button share the container; the cast leaves them out, and the cells
  // keep their child order.
  for (int i = 0; i < m_pEmojiContainer->GetCount(); ++i)
    if (auto* item = dynamic_cast<CEmojiReactionSelectItem*>(m_pEmojiContainer->GetItemAt(i)))
      items.push_back(item);
  return items;
}

void CEmojiReactionSelectWindow::FillItems() {
  CEmojiHelper* catalogue = ReactionPickerCatalogue();
  if (!catalogue) return;
  // The recent emojis' texts, most recent first.
  std::vector<Vrel::CStringW> recents;
  const auto& byName = catalogue->GetEmojiByShortName();
  for (const Vrel::CStringW& name : catalogue->GetRecentEmojis()) {
    // Recent emojis are stored by short name; one the catalogue no longer knows is dropped and
    // takes no slot.
    auto it = byName.find(name);
    if (it != byName.end() && it->second) recents.push_back(it->second->GetText());
  }
  // The defaults first, the recents after them, each emoji once; six recents fill the row.
  std::array<Vrel::CStringW, kItemCount> texts;
  size_t nextRecent = 0;
  for (int i = 0; i < kItemCount; ++i) {
    // Slots go to defaults until just enough remain for the unused recents. With two recents A and
    // B outside the defaults, slots 0 to 3 take defaults, slot 4 takes A and slot 5 takes B. With
    // six or more, the first test already fails at slot 0 and the six most recent fill the row.
    const int left = static_cast<int>(recents.size() - nextRecent);
    if (i < kItemCount - left) {
      texts[i] = HexCodePointsToText(kDefaultReactions[i]);
      // A recent equal to the default just placed is removed, which frees its slot for one more
      // default. With thumbs up and A as recents, slot 0 takes thumbs up, only A is left, and
      // defaults run on to slot 4 before A takes slot 5.
      auto tail = std::remove(recents.begin() + static_cast<std::ptrdiff_t>(nextRecent),
                              recents.end(), texts[i]);
      recents.erase(tail, recents.end());
    } else if (nextRecent < recents.size()) {
      texts[i] = recents[nextRecent++];
    }
  }
  const std::vector<CEmojiReactionSelectItem*> items = GetItems();
  for (size_t i = 0; i < items.size() && i < texts.size(); ++i) {
    if (texts[i].IsEmpty()) continue;
    IEmojiItem* entry = catalogue->FindEmojiByText(texts[i]);
    // An emoji the catalogue lacks keeps its text; it shows no picture.
    const Vrel::CStringW text = entry ? entry->GetText() : texts[i];
    Vrel::CStringW toned;
    if (entry && !catalogue->GetSkinTone().IsEmpty() && entry->GetDiversities() &&
        !entry->GetDiversities()->empty()) {
      IEmojiItem* variant = catalogue->ApplySkinTone(entry);
      // Getting the entry itself back means there is no separate toned form, so the toned text
      // stays empty and the base text is used.
      if (variant && variant != entry) toned = variant->GetText();
    }
    items[i]->SetEmoji(text, toned);
    // While no sink is attached the marks are left alone; Show sets them once it has one.
    if (m_pSink)
      items[i]->SetSelected(m_pSink->IsReactionEmojiSelected(items[i]->GetEffectiveText()));
  }
}

void CEmojiReactionSelectWindow::MarkSelectedItems() {
  if (!m_pSink) return;
  for (CEmojiReactionSelectItem* item : GetItems())
    item->SetSelected(m_pSink->IsReactionEmojiSelected(item->GetEffectiveText()));
}

void CEmojiReactionSelectWindow::SetOwnerPaintManager(DuiLib::CPaintManagerUI* owner) {
  if (!owner) return;
  // Compared before the same-owner return below, because an owner that is already adopted may have
  // changed its scale since the last time.
  if (owner->GetDPI() != m_pm.GetDPI()) {
    SetDpi(owner->GetDPI());
    m_pm.SetDPI(owner->GetDPI());
    m_pm.NeedUpdate();
  }
  if (m_pOwnerManager == owner) return;
  RemoveOwnerFilters();
  m_pOwnerManager = owner;
  owner->AddMessageFilter(this);
  owner->AddPreMessageFilter(this);
}

void CEmojiReactionSelectWindow::RemoveOwnerFilters() {
  if (!m_pOwnerManager) return;
  m_pOwnerManager->RemoveMessageFilter(this);
  m_pOwnerManager->RemovePreMessageFilter(this);
  m_pOwnerManager = nullptr;
}

void CEmojiReactionSelectWindow::Show(DuiLib::CPaintManagerUI* owner, const RECT& anchor,
                                      IEmojiReactionSelectWindowSink* sink) {
  // Only a different sink is told that its popup closed; showing again for the same sink skips the
  // hide.
  if (m_pSink && m_pSink != sink) HidePopup();
  SetOwnerPaintManager(owner);
  // Must be set before the marking and the refill, since both ask the sink which emoji are
  // selected.
  m_pSink = sink;
  MarkSelectedItems();
  if (m_refreshPending) {
    FillItems();
    m_refreshPending = 0;
  }
  ShowPopup(anchor, kReactionPickerPlacement, kReactionPickerAlignment, kReactionPickerGap, false);
  RefreshLayout();
}

bool CEmojiReactionSelectWindow::HidePopup() {
  const bool hidden = CPopupWindow::HidePopup();
  if (IEmojiReactionSelectWindowSink* sink = m_pSink) {
    // Cleared before the callback, so a HidePopup made from inside it, or a later one on the
    // hidden popup, finds no sink and reports nothing twice.
    m_pSink = nullptr;
    sink->OnReactionSelectWndClosed();
  }
  StopHideTimer();
  return hidden;
}

void CEmojiReactionSelectWindow::DropSink() {
  m_pSink = nullptr;
  HidePopup();
}

bool CEmojiReactionSelectWindow::IsShown() const {
  return m_hWnd && ::IsWindow(m_hWnd) && ::IsWindowVisible(m_hWnd);
}

SIZE CEmojiReactionSelectWindow::GetContentSize() {
  if (!m_pEmojiContainer) return {0, m_pm.ToPixel(kHeight)};
  const RECT inset = m_pEmojiContainer->GetInset();
  // Widths are summed in layout units and scaled once at the end. Six cells give 180, the
  // separator 1 + 5 + 5 = 11 and the more button 20, so 211 before the container's inset and the
  // gaps between children.
  int width = inset.left + inset.right;
  const int count = m_pEmojiContainer->GetCount();
  for (int i = 0; i < count; ++i) {
    DuiLib::CControlUI* child = m_pEmojiContainer->GetItemAt(i);
    const RECT padding = child->GetPadding();
    width += child->GetFixedWidth() + padding.left + padding.right;
  }
  if (count > 1) width += m_pEmojiContainer->GetChildPadding() * (count - 1);
  return {m_pm.ToPixel(width), m_pm.ToPixel(kHeight)};
}

void CEmojiReactionSelectWindow::StartHideTimer() {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  ::SetTimer(m_hWnd, kHideTimerId, kHideDelayMs, nullptr);
  // SetTimer with the same window and id replaces the running timer, so another leave starts the
  // full delay again.
  m_hideTimerRunning = true;
}

void CEmojiReactionSelectWindow::StopHideTimer() {
  if (m_hWnd && ::IsWindow(m_hWnd)) ::KillTimer(m_hWnd, kHideTimerId);
  m_hideTimerRunning = false;
}

void CEmojiReactionSelectWindow::ChooseItem(CEmojiReactionSelectItem* item) {
  if (!item) return;
  // Both texts are copied before the sink runs, because the callback may lead to a refill that
  // overwrites the item's strings. After that call only locals are used, so the rest does not
  // depend on the popup's state.
  const Vrel::CStringW effective = item->GetEffectiveText();
  const Vrel::CStringW base = item->GetEmojiText();
  if (m_pSink) m_pSink->OnReactionEmojiSelected(effective);
  CEmojiHelper* catalogue = ReactionPickerCatalogue();
  if (!catalogue) return;
  // The recents get the base emoji's short name, not the toned form, so a later change of skin
  // tone still applies to it.
  if (IEmojiItem* entry = catalogue->FindEmojiByText(base))
    catalogue->AddRecentEmoji(entry->GetShortCut());
}

void CEmojiReactionSelectWindow::OnNotify(UINT id, WPARAM, LPARAM) {
  if (id != kNotifyBannerBarHidden && id != kNotifySkinToneChanged && id != kNotifyRecentEmojiAdded)
    return;
  // While hidden, any number of changes costs a single refill at the next Show.
  if (IsShown()) FillItems();
  else m_refreshPending = 1;
}

void CEmojiReactionSelectWindow::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender) return;
  if (msg.pSender == m_pMoreButton) {
    if (m_pSink) m_pSink->OnMoreEmojiClicked();
    return;
  }
  if (auto* item = dynamic_cast<CEmojiReactionSelectItem*>(msg.pSender)) ChooseItem(item);
}

// The owner's messages: its move, size, keys, button releases and wheel end the popup; the
// owner still gets every one of them.
LRESULT CEmojiReactionSelectWindow::MessageHandler(UINT uMsg, WPARAM, LPARAM, bool& bHandled) {
  bHandled = false;
  switch (uMsg) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_KEYDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MOUSEWHEEL:
      // The filters stay on the owner while the popup is hidden, so its ordinary traffic comes
      // through here and must not trigger a hide each time.
      if (IsShown()) HidePopup();
      break;
    default: break;
  }
  return 0;
}

LRESULT CEmojiReactionSelectWindow::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    // The click is still delivered to the popup, but its window is not activated.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_MOUSELEAVE:
      m_pointerInside = 0;
      StartHideTimer();
      break;
    case WM_MOUSEMOVE:
      // The flag lets only the first move after a leave post the message. Coordinates outside the
      // client area, as captured moves can have, do not count as a return.
      if (!m_pointerInside) {
        RECT client = {0, 0, 0, 0};
        ::GetClientRect(m_hWnd, &client);
        const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (::PtInRect(&client, pt)) {
          m_pointerInside = 1;
          ::PostMessageW(m_hWnd, kPointerBackMessage, 0, 0);
        }
      }
      break;
    case kPointerBackMessage: StopHideTimer(); return 0;
    case WM_TIMER:
      if (wParam == kHideTimerId) {
        // HidePopup also stops the timer, so it fires once per leave. Other timer ids fall through
        // to the base class.
        HidePopup();
        return 0;
      }
      break;
    case WM_KEYDOWN: OnKeyDown(wParam); break;
    case WM_DESTROY:
      // The window handle is still valid at this point, so the timer can be killed, and the owner
      // stops calling a popup that has no window.
      StopHideTimer();
      RemoveOwnerFilters();
      break;
    default: break;
  }
  return CPopupWindow::HandleMessage(uMsg, wParam, lParam);
}

void CEmojiReactionSelectWindow::OnKeyDown(WPARAM key) {
  if (key != VK_LEFT && key != VK_RIGHT && key != VK_UP && key != VK_DOWN) return;
  const std::vector<CEmojiReactionSelectItem*> items = GetItems();
  if (items.empty()) return;
  const bool forward = key == VK_RIGHT || key == VK_DOWN;
  // The more button sits between the last cell and the first: forward from it wraps to the first
  // cell, backward goes to the last.
  if (m_pMoreButton && m_pMoreButton->IsFocused()) {
    (forward ? items.front() : items.back())->SetFocus();
    return;
  }
  size_t current = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    // A hot cell counts like a focused one, so the arrows can go on from where the pointer rests.
    // If two cells qualify, the leftmost wins.
    if (items[i]->IsFocused() || items[i]->IsHot()) {
      current = i;
      break;
    }
  }
  if (forward) {
    if (current + 1 < items.size()) items[current + 1]->SetFocus();
    else if (m_pMoreButton) m_pMoreButton->SetFocus();
    else items[current]->SetFocus();
  } else {
    // Backward stops at the first cell and does not wrap to the more button.
    items[current > 0 ? current - 1 : 0]->SetFocus();
  }
}
