/*
 * Shows who reacted to a message, with one tab per emoji of the reaction row and a list of people
 * for the selected tab. Show takes the row's manager and builds the tabs from the row's chips;
 * selecting a tab asks the manager for the people, and SetBuddies fills the rows with the answer.
 * The tab bar lays out and scrolls its tabs itself, by whole tabs, counted from the first visible
 * one. Window and manager point at each other, so hiding, changing the manager and destroying the
 * window each undo that link. A message filter on the owner's paint manager hides the window when
 * the owner is moved or used.
 */
#include "emoji/reactions/EmojiReactionFullBuddyListWnd.h"

#include <algorithm>
#include <limits>

#include "chat/ChatUIManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/items/MessageEmojiReactionLayoutUI.h"
#include "controls/ControlBinding.h"
#include "emoji/EmojiHelper.h"
#include "emoji/EmojiReactionManager.h"
#include "emoji/reactions/EmojiReactionBuddyListTooltipWnd.h"
#include "emoji/reactions/EmojiReactionItem.h"
#include "emoji/IEmojiItem.h"
#include "emoji/ResourceIds.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "skarn/NewAvatarUI.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr const WCHAR* kReactionTabAttributes =
    u"showhandcursor=\"true\" textpadding=\"25,0,6,0\" font=\"7\" width=\"50\" height=\"25\" "
    u"group=\"tabbar\" highcontrast_uwp_radio='false' ";
constexpr const WCHAR* kReactionEmojiResourceType = u"TKEMOJIRES";
constexpr int kReactionTabImageSide = 16;
constexpr int kReactionTabImageLeft = 6;
constexpr int kFullBuddyRowHeight = 32;
constexpr int kFullBuddyAvatarCorner = 4;
constexpr DWORD kTabBarLineColor = 0xFFEDEDF4;
constexpr DWORD kTabBarSelectedLineColor = 0xFF0E71EB;

// Null while there is no chat manager; the callers test for it.
CEmojiHelper* FullListCatalogue() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetEmojiHelper() : nullptr;
}

// Case is ignored, so two texts that differ only in case name the same tab.
bool SameEmojiText(const Vrel::CStringW& a, const Vrel::CStringW& b) {
  return DuiLib::CompareNoCase(a.View(), b.View()) == 0;
}

// The file name part of a catalogue path: the module's resources are named so.
Vrel::CStringW FullListFileName(const Vrel::CStringW& path) {
  // Both kinds of slash count: "a/b\c.png" gives "c.png", and a path without a slash is returned
  // whole.
  std::u16string_view view = path.View();
  const size_t slash = view.find_last_of(u"/\\");
  return Vrel::CStringW(slash == std::u16string_view::npos ? view : view.substr(slash + 1));
}

}  // namespace

// Looks the emoji up in the catalogue by its text without joiners. With no catalogue, no entry or
// an empty short name the caller gets the emoji back unchanged, so an empty result comes only from
// an empty input.
Vrel::CStringW EmojiReactionShortName(const Vrel::CStringW& emoji) {
  CEmojiHelper* catalogue = FullListCatalogue();
  if (!catalogue) return emoji;
  // StripEmojiJoiners changes its argument, so it works on a copy and the fallback keeps the
  // joiners.
  Vrel::CStringW key = emoji;
  CEmojiHelper::StripEmojiJoiners(key);
  const auto& byBase = catalogue->GetEmojiByBaseText();
  auto found = byBase.find(key);
  if (found == byBase.end() || !found->second) return emoji;
  const Vrel::CStringW name = found->second->GetShortCut();
  return name.IsEmpty() ? emoji : name;
}

// ---- the tab ----

CEmojiReactionTabItem::CEmojiReactionTabItem(const Vrel::CStringW& emoji, int count)
    : m_emoji(emoji) {
  ApplyAttributeList(kReactionTabAttributes);
  SetCount(count);
  // Readable beside the tab for what reads the header from outside.
  SetUserData(EmojiReactionShortName(emoji).GetString());
}

// 0 and negative counts give an empty text, 999 gives "999" and 1000 gives "999+".
Vrel::CStringW CEmojiReactionTabItem::CountText(int count) {
  Vrel::CStringW text;
  if (count <= 0) return text;
  if (count > 999) return Vrel::CStringW(u"999+");
  text.Format(u"%d", count);
  return text;
}

void CEmojiReactionTabItem::SetCount(int count) {
  // The true number is kept; the "999+" limit applies to the text alone.
  m_nCount = count;
  SetText(CountText(count).GetString());
}

// Loads the picture afresh and scales it to the current DPI. Starting from the source each time
// keeps repeated scale changes from resizing an already resized picture.
void CEmojiReactionTabItem::ReloadImage() {
  CEmojiHelper* catalogue = FullListCatalogue();
  if (!catalogue) return;
  Vrel::CStringW key = m_emoji;
  CEmojiHelper::StripEmojiJoiners(key);
  const auto& byBase = catalogue->GetEmojiByBaseText();
  auto found = byBase.find(key);
  if (found == byBase.end() || !found->second) return;
  const Vrel::CStringW path = found->second->GetImagePath();
  const Vrel::CStringW file = FullListFileName(path);
  // The module's own resource is tried first; the catalogue's loader is asked when that fails.
  if (!m_image.LoadFromResource(DuiLib::CPaintManagerUI::GetResourceDll(), file.GetString(),
                                kReactionEmojiResourceType))
    catalogue->LoadEmojiImage(&m_image, path, 0, 0);
  if (m_image.IsNull()) return;
  // Before the tab belongs to a paint manager the side stays at 16 unscaled pixels, so callers add
  // the tab first and load the picture afterwards.
  const int side = m_pManager ? m_pManager->ToPixel(kReactionTabImageSide) : kReactionTabImageSide;
  m_image.ResizeImage(side, side, 1);
  Invalidate();
}

void CEmojiReactionTabItem::SetPos(RECT rc, bool needInvalidate) {
  COptionUI::SetPos(rc, needInvalidate);
  // The picture follows the window's scale.
  ReloadImage();
}

void CEmojiReactionTabItem::DoPaint(HDC hDC, const RECT& rcPaint) {
  COptionUI::DoPaint(hDC, rcPaint);
  if (m_image.IsNull()) return;
  // At 100% the picture covers 6 to 22 from the tab's left edge, which the text padding of 25
  // keeps free.
  const int left = m_rcItem.left + (m_pManager ? m_pManager->ToPixel(kReactionTabImageLeft)
                                               : kReactionTabImageLeft);
  const int w = m_image.GetImageWidth();
  const int h = m_image.GetImageHeight();
  // Centred vertically: in a tab 25 high a picture of 16 starts (25 - 16) / 2 = 4 below the top.
  const int top = m_rcItem.top + (m_rcItem.bottom - m_rcItem.top - h) / 2;
  m_image.Render(hDC, RECT{left, top, left + w, top + h});
}

// ---- a person's row ----

CEmojiReactionFullBuddyItem::CEmojiReactionFullBuddyItem(DuiLib::CPaintManagerUI* manager,
                                                         DuiLib::IDialogBuilderCallback* factory) {
  DuiLib::CDialogBuilder builder;
  // The layout is built into this row itself. If that fails, both control pointers below stay null
  // and Refresh does nothing.
  if (!builder.Create(DuiLib::STRINGorID(kLayoutEmojiReactionFullBuddyItem), u"XML", factory,
                      manager, this))
    ::OutputDebugStringW(u"CEmojiReactionFullBuddyItem: the row's layout is missing\n");
  DuiLib::CControlUI* avatar = FindSubControl(u"avatar");
  // GetInterface confirms the kind of control by name before the cast; a layout with another
  // control under that name must answer null here.
  m_pAvatar =
      avatar ? static_cast<Skarn::CNewAvatarUI*>(avatar->GetInterface(u"NewAvatar")) : nullptr;
  DuiLib::CControlUI* name = FindSubControl(u"lb_buddyname");
  m_pName = name ? static_cast<DuiLib::CLabelUI*>(name->GetInterface(u"Label")) : nullptr;
  if (m_pAvatar) {
    m_pAvatar->SetAvatarCornerRadius(kFullBuddyAvatarCorner, kFullBuddyAvatarCorner);
    m_pAvatar->SetShowTipInfoType(1);
    if (CChatUIManager* chat = GetChatUIManager()) m_pAvatar->SetTipSource(chat->GetAvatarLoader());
  }
  SetFixedHeight(kFullBuddyRowHeight);
}

// Fills in name, picture and colour from the stored JID, so SetJid has to come first. Nothing is
// changed unless both controls and the session service are there.
void CEmojiReactionFullBuddyItem::Refresh() {
  CChatSessionService* service = GetChatSessionService();
  if (!m_pAvatar || !m_pName || !service) return;
  const Vrel::CStringW name = service->GetBuddyDisplayNameByJid(m_jid.GetString());
  m_pName->SetText(name.GetString());
  m_pAvatar->SetUserName(name.GetString());
  m_pAvatar->SetSesssionID(m_jid.GetString());
  m_pAvatar->SetAvatarBkColor(Skarn::GetAvatarBkColor(m_jid.GetString()));
  Vrel::CStringW path;
  service->GetAvatarPathByJid(m_jid.GetString(), path);
  m_pAvatar->SetAvatarImage(path.GetString());
}

// ---- the header ----

LPCTSTR CEmojiReactionFullBuddyListWndHeaderTabbar::GetClass() const {
  return u"EmojiReactionFullBuddyListWndHeaderTabbar";
}

LPVOID CEmojiReactionFullBuddyListWndHeaderTabbar::GetInterface(LPCTSTR name) {
  // The bar answers to its own name and, through the base class, to the names of its bases.
  if (name && DuiLib::CDuiString(name) == u"EmojiReactionFullBuddyListWndHeaderTabbar") return this;
  return CHorizontalTabBarUI::GetInterface(name);
}

// Moves the click handlers from the old buttons to the new ones. Because the old ones are released
// first, passing the same buttons again does not subscribe twice, and passing nulls just detaches
// the bar.
void CEmojiReactionFullBuddyListWndHeaderTabbar::SetScrollButtons(DuiLib::CButtonUI* left,
                                                                  DuiLib::CButtonUI* right) {
  for (DuiLib::CButtonUI* old : {m_pScrollLeft, m_pScrollRight})
    if (old)
      old->OnNotify -=
          DuiLib::MakeDelegate(this, &CEmojiReactionFullBuddyListWndHeaderTabbar::OnScrollButton);
  m_pScrollLeft = left;
  m_pScrollRight = right;
  for (DuiLib::CButtonUI* now : {m_pScrollLeft, m_pScrollRight})
    if (now)
      now->OnNotify +=
          DuiLib::MakeDelegate(this, &CEmojiReactionFullBuddyListWndHeaderTabbar::OnScrollButton);
}

bool CEmojiReactionFullBuddyListWndHeaderTabbar::OnScrollButton(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_CLICK) return true;
  if (msg->pSender && msg->pSender == m_pScrollLeft) PageLeftTab();
  else if (msg->pSender && msg->pSender == m_pScrollRight) PageRightTab();
  return true;
}

// The room a tab takes in the row: padding, width and one gap behind it. A tab 50 wide without
// padding and with a gap of 5 gives 55; a hidden or floating tab gives 0.
int CEmojiReactionFullBuddyListWndHeaderTabbar::OuterWidth(int tabIndex) const {
  DuiLib::COptionUI* tab = GetTabAt(tabIndex);
  if (!tab || !tab->IsVisible() || tab->IsFloat()) return 0;
  const DuiLib::CHighDpi* dpi = m_pManager ? m_pManager->GetDPIObj() : nullptr;
  auto px = [dpi](int v) { return dpi ? dpi->ToPixel(v) : v; };
  const RECT pos = tab->GetPos();
  int width = pos.right - pos.left;
  // A tab that has not been laid out yet has an empty position, so its estimate is used, and its
  // fixed width if that is empty too.
  if (width <= 0) width = tab->EstimateSize(SIZE{m_rcItem.right - m_rcItem.left, 0}).cx;
  if (width <= 0) width = px(tab->GetFixedWidth());
  const RECT padding = tab->GetPadding();
  return px(padding.left) + width + px(padding.right) + px(m_iChildPadding);
}

// The gap in pixels. The page calculations add it once, because the last tab of a page needs no
// gap behind it.
int CEmojiReactionFullBuddyListWndHeaderTabbar::Spacing() const {
  return m_pManager ? m_pManager->ToPixel(m_iChildPadding) : m_iChildPadding;
}

// Makes the tab at the index the first visible one by shifting all the tabs, without a new layout.
// The index is limited to 0 up to m_nLargestFirst, the first tab of the last page.
void CEmojiReactionFullBuddyListWndHeaderTabbar::ScrollToIndex(int index) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  index = std::clamp(index, 0, std::max(0, m_nLargestFirst));
  int delta = 0;
  // Adds up the tabs between the old and the new first one. With 55 each, going from 1 to 3 sums
  // tabs 1 and 2 to 110 and shifts the row by -110; going back shifts it by +110.
  for (int i = std::min(index, m_nFirstVisible); i < std::max(index, m_nFirstVisible); ++i)
    delta += OuterWidth(i);
  if (index > m_nFirstVisible) delta = -delta;
  m_nFirstVisible = index;
  if (delta != 0) {
    for (CControlUI* child : m_items) {
      if (!child->IsVisible() || child->IsFloat()) continue;
      RECT rc = child->GetPos();
      ::OffsetRect(&rc, delta, 0);
      child->SetPos(rc, false);
    }
    Invalidate();
  }
  // Set even when nothing moved, because m_nLargestFirst may have changed since the last call.
  if (m_pScrollLeft) m_pScrollLeft->SetEnabled(index >= 1);
  if (m_pScrollRight) m_pScrollRight->SetEnabled(index < m_nLargestFirst);
}

void CEmojiReactionFullBuddyListWndHeaderTabbar::LineLeftTab() {
  if (m_nFirstVisible <= 0) return;
  ScrollToIndex(m_nFirstVisible - 1);
  // ScrollToIndex has already updated m_nFirstVisible, so this selects the tab just uncovered.
  SelectItem(m_nFirstVisible);
}

void CEmojiReactionFullBuddyListWndHeaderTabbar::LineRightTab() {
  if (m_nFirstVisible >= m_nLargestFirst) return;
  ScrollToIndex(m_nFirstVisible + 1);
  SelectItem(m_nFirstVisible);
}

void CEmojiReactionFullBuddyListWndHeaderTabbar::HomeTab() {
  ScrollToIndex(0);
  SelectItem(0);
}

void CEmojiReactionFullBuddyListWndHeaderTabbar::EndTab() {
  ScrollToIndex(m_nLargestFirst);
  SelectItem(m_nFirstVisible);
}

// Goes back by as many whole tabs as fit in the bar and selects the new first one.
void CEmojiReactionFullBuddyListWndHeaderTabbar::PageLeftTab() {
  const RECT inset = m_pManager ? m_pManager->GetDPIObj()->ToPixel(m_rcInset) : m_rcInset;
  const int width = m_rcItem.right - m_rcItem.left - inset.left - inset.right;
  int sum = 0;
  // If even the neighbouring tab is wider than the bar, the target stays where it is and the row
  // does not move.
  int target = m_nFirstVisible;
  for (int i = m_nFirstVisible - 1; i >= 0; --i) {
    sum += OuterWidth(i);
    // Each summand carries a gap, so one gap is allowed on top. In a bar 160 wide, tabs of 50 with
    // gaps of 5 sum to 165 = 160 + 5 after three, and all three fit.
    if (sum > width + Spacing()) break;
    target = i;
  }
  ScrollToIndex(target);
  SelectItem(m_nFirstVisible);
}

// The counterpart of PageLeftTab, never going beyond m_nLargestFirst.
void CEmojiReactionFullBuddyListWndHeaderTabbar::PageRightTab() {
  const RECT inset = m_pManager ? m_pManager->GetDPIObj()->ToPixel(m_rcInset) : m_rcInset;
  const int width = m_rcItem.right - m_rcItem.left - inset.left - inset.right;
  int sum = 0;
  int target = m_nFirstVisible;
  // The sum starts with the tab after the first visible one. With outer widths of 55 and a bar of
  // 160, going from tab 0 adds tabs 1, 2 and 3 to 165 and stops at tab 3, the first that was
  // hidden.
  for (int i = m_nFirstVisible + 1; i <= m_nLargestFirst; ++i) {
    sum += OuterWidth(i);
    if (sum > width + Spacing()) break;
    target = i;
  }
  ScrollToIndex(target);
  SelectItem(m_nFirstVisible);
}

void CEmojiReactionFullBuddyListWndHeaderTabbar::SetPos(RECT rc, bool needInvalidate) {
  // Sets the bar's own rectangle through the basic control class; the children are placed by
  // LayoutTabs instead of a base class layout.
  CControlUI::SetPos(rc, needInvalidate);
  LayoutTabs(m_rcItem);
}

// Measures the visible children, places them in one row starting from the scroll position, and
// passes the row's full width to ProcessScrollBar, which may call back here once the first visible
// tab has changed.
void CEmojiReactionFullBuddyListWndHeaderTabbar::LayoutTabs(const RECT& rc) {
  const DuiLib::CHighDpi* dpi = m_pManager ? m_pManager->GetDPIObj() : nullptr;
  auto px = [dpi](int v) { return dpi ? dpi->ToPixel(v) : v; };
  const RECT inset = dpi ? dpi->ToPixel(m_rcInset) : m_rcInset;
  const RECT inner = {rc.left + inset.left, rc.top + inset.top, rc.right - inset.right,
                      rc.bottom - inset.bottom};
  const int innerWidth = std::max<int>(0, inner.right - inner.left);
  const int innerHeight = std::max<int>(0, inner.bottom - inner.top);
  const int spacing = px(m_iChildPadding);

  // Widths first: fixed ones kept, the rest shares what is left.
  std::vector<CControlUI*> row;
  std::vector<SIZE> sizes;
  int fixedSum = 0;
  int flexible = 0;
  for (CControlUI* child : m_items) {
    if (!child->IsVisible()) continue;
    if (child->IsFloat()) {
      // Floating children are placed on their own and take no room in the row.
      PlaceFloatChild(child);
      continue;
    }
    SIZE est = child->EstimateSize(SIZE{innerWidth, innerHeight});
    const RECT padding = child->GetPadding();
    // A positive estimate is a width to keep, within the child's limits; a maximum of 0 means no
    // upper limit. Anything else marks the child as flexible.
    if (est.cx > 0) {
      est.cx = std::clamp<LONG>(
          est.cx, px(child->GetMinWidth()),
          child->GetMaxWidth() > 0 ? px(child->GetMaxWidth()) : std::numeric_limits<LONG>::max());
      fixedSum += est.cx;
    } else {
      ++flexible;
    }
    fixedSum += px(padding.left) + px(padding.right);
    row.push_back(child);
    sizes.push_back(est);
  }
  // There is one gap fewer than there are children.
  if (!row.empty()) fixedSum += spacing * static_cast<int>(row.size() - 1);
  // With an inner width of 400, 280 of it fixed, two flexible children get (400 - 280) / 2 = 60
  // each. When the fixed part already overflows, the share is 0 and the minimum widths decide.
  const int share = flexible > 0 ? std::max(0, innerWidth - fixedSum) / flexible : 0;

  // The row starts left of the bar by the tabs before the first visible one.
  int offset = 0;
  // With m_nFirstVisible at 2 and outer widths of 55, the row starts 110 left of the bar, which
  // puts tab 2 at its left edge.
  for (int i = 0; i < m_nFirstVisible && i < GetTabCount(); ++i) offset += OuterWidth(i);
  int x = inner.left - offset;
  int required = 0;
  for (size_t i = 0; i < row.size(); ++i) {
    CControlUI* child = row[i];
    SIZE size = sizes[i];
    if (size.cx <= 0)
      size.cx = std::clamp<LONG>(
          share, px(child->GetMinWidth()),
          child->GetMaxWidth() > 0 ? px(child->GetMaxWidth()) : std::numeric_limits<LONG>::max());
    if (size.cy <= 0) size.cy = innerHeight;
    size.cy = std::clamp<LONG>(
        size.cy, px(child->GetMinHeight()),
        child->GetMaxHeight() > 0 ? px(child->GetMaxHeight()) : std::numeric_limits<LONG>::max());
    const RECT padding = child->GetPadding();
    int top = inner.top + px(padding.top);
    if (GetChildVAlign() == Align::kCenter) top = inner.top + (innerHeight - size.cy) / 2;
    else if (GetChildVAlign() == Align::kEnd) top = inner.bottom - px(padding.bottom) - size.cy;
    const int left = x + px(padding.left);
    child->SetPos(RECT{left, top, left + size.cx, top + size.cy}, false);
    const int outer = px(padding.left) + size.cx + px(padding.right);
    x += outer + spacing;
    // The full width of the row, without a gap after the last child. It does not depend on the
    // scroll offset.
    required += outer + (i + 1 < row.size() ? spacing : 0);
  }
  ProcessScrollBar(rc, required, 0);
}

// Decides whether the row needs the scroll buttons and how far it may scroll. If the first visible
// tab has to change, the tabs are laid out again.
void CEmojiReactionFullBuddyListWndHeaderTabbar::ProcessScrollBar(RECT rc, int required, int) {
  const RECT inset = m_pManager ? m_pManager->GetDPIObj()->ToPixel(m_rcInset) : m_rcInset;
  const int width = rc.right - rc.left - inset.left - inset.right;
  // A row that fills the bar exactly gets the buttons too, though both are then disabled.
  if (required >= width && GetTabCount() > 0) {
    for (DuiLib::CButtonUI* button : {m_pScrollLeft, m_pScrollRight})
      if (button && !button->IsVisible()) button->SetVisible(true);
    int sum = 0;
    int largest = GetTabCount() - 1;
    // Counts back from the last tab to find the earliest one from which the rest fits. Five tabs
    // with outer widths of 55 in a bar of 160 give 55, 110, 165 and then 220, which is too much,
    // so the largest first tab is 2.
    for (int i = GetTabCount() - 1; i >= 0; --i) {
      sum += OuterWidth(i);
      if (sum > width + Spacing()) break;
      largest = i;
    }
    // Must be set before ScrollToIndex, which limits its index by it.
    m_nLargestFirst = largest;
    // Happens when the bar grew or tabs were removed. ScrollToIndex brings the first visible tab
    // down to the limit, so the next layout does not come through here again for the same widths.
    if (m_nFirstVisible > m_nLargestFirst) {
      ScrollToIndex(m_nLargestFirst);
      LayoutTabs(rc);
      return;
    }
    // The index stays the same and no tab moves; the call brings the buttons' enabled state up to
    // date.
    ScrollToIndex(m_nFirstVisible);
  } else {
    for (DuiLib::CButtonUI* button : {m_pScrollLeft, m_pScrollRight})
      if (button && button->IsVisible()) button->SetVisible(false);
    m_nLargestFirst = 0;
    if (m_nFirstVisible != 0) {
      // Everything fits, so the row must start at tab 0. It is set directly, since the new layout
      // places all the tabs anyway, and that layout finds 0 here and ends.
      m_nFirstVisible = 0;
      LayoutTabs(rc);
      return;
    }
    ScrollToIndex(0);
  }
}

// True for tabs that lie wholly inside the bar. One cut by either edge is not drawn at all, so the
// row never shows half a tab.
bool CEmojiReactionFullBuddyListWndHeaderTabbar::IsTabDrawn(DuiLib::CControlUI* tab) const {
  if (!tab || !tab->IsVisible() || tab->IsFloat()) return false;
  const RECT inset = m_pManager ? m_pManager->GetDPIObj()->ToPixel(m_rcInset) : m_rcInset;
  const RECT inner = {m_rcItem.left + inset.left, m_rcItem.top + inset.top,
                      m_rcItem.right - inset.right, m_rcItem.bottom - inset.bottom};
  const RECT pos = tab->GetPos();
  return pos.left >= inner.left && pos.right <= inner.right && pos.right > pos.left;
}

// Paints the background, the fully visible tabs and then the line along the bottom edge, which
// therefore lies over the tabs.
void CEmojiReactionFullBuddyListWndHeaderTabbar::DoPaint(HDC hDC, const RECT& rcPaint) {
  RECT clip;
  if (!DuiLib::CRenderEngine::IntersectRect(clip, rcPaint, m_rcItem)) return;
  PaintBkColor(hDC);
  PaintBkImage(hDC);
  PaintStatusImage(hDC);
  for (CControlUI* child : m_items) {
    if (!IsTabDrawn(child)) continue;
    RECT rcChild;
    if (!DuiLib::CRenderEngine::IntersectRect(rcChild, clip, child->GetPos())) continue;
    child->DoPaint(hDC, clip);
  }
  const int line = m_pManager ? m_pManager->ToPixel(1) : 1;
  RECT root = m_rcItem;
  // The line runs across the whole window, beyond the bar's own left and right edges.
  if (m_pManager && m_pManager->GetRoot()) root = m_pManager->GetRoot()->GetPos();
  DuiLib::CRenderEngine::DrawColor(
      hDC, RECT{root.left, m_rcItem.bottom - line, root.right, m_rcItem.bottom}, kTabBarLineColor);
  // Drawn after the full line so that it covers it under the selected tab. A selected tab that is
  // scrolled out leaves the line plain.
  if (DuiLib::COptionUI* selected = GetSelectedItem(); selected && IsTabDrawn(selected)) {
    const RECT pos = selected->GetPos();
    DuiLib::CRenderEngine::DrawColor(
        hDC, RECT{pos.left, m_rcItem.bottom - line, pos.right, m_rcItem.bottom},
        kTabBarSelectedLineColor);
  }
  if (m_bOutlineFocus && IsFocused() && IsEnabled()) PaintFocusFrame(hDC);
}

// ---- the window ----

CEmojiReactionFullBuddyListWnd::CEmojiReactionFullBuddyListWnd()
    : CPopupWindow(false, kLayoutEmojiReactionFullBuddyList) {
  // Registered for the life of the object, not of its window, so notifications can come while no
  // window or control exists; OnNotify tests for that.
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  hub->AddHandler(kNotifyListHeaderRedraw, this);
  hub->AddHandler(kNotifyBannerBarHidden, this);
}

CEmojiReactionFullBuddyListWnd::~CEmojiReactionFullBuddyListWnd() {
  // The row's manager outlives a window the container destroys: it must not keep a pointer.
  if (m_pManager && m_pManager->GetFullListWindow() == this) m_pManager->SetFullListWindow(nullptr);
  RemoveFilters();
  CNotificationCenter::GetInstance()->RemoveHandler(this);
}

LPCTSTR CEmojiReactionFullBuddyListWnd::GetWindowClassName() const {
  return u"TKEmojiReactionFullBuddyListWnd";
}

// Supplies the control classes of this module that the layouts name and leaves the others to the
// base. The rows use it as well, as SetBuddies passes this window to them as their factory.
DuiLib::CControlUI* CEmojiReactionFullBuddyListWnd::CreateControl(LPCTSTR pstrClass) {
  const DuiLib::CDuiString name(pstrClass ? pstrClass : u"");
  if (name == Skarn::NewAvatarClassName()) return new Skarn::CNewAvatarUI();
  if (name == u"EmojiReactionFullBuddyListWndHeaderTabbar")
    return new CEmojiReactionFullBuddyListWndHeaderTabbar();
  return CPopupWindow::CreateControl(pstrClass);
}

void CEmojiReactionFullBuddyListWnd::InitControls() {
  m_pAll = dynamic_cast<DuiLib::CContainerUI*>(m_pm.FindControl(u"win_all"));
  m_pTabBar = BindControl<CEmojiReactionFullBuddyListWndHeaderTabbar>(&m_pm, u"win_tabbar");
  m_pScrollLeft = dynamic_cast<DuiLib::CButtonUI*>(m_pm.FindControl(u"btn_scroll_left"));
  m_pScrollRight = dynamic_cast<DuiLib::CButtonUI*>(m_pm.FindControl(u"btn_scroll_right"));
  m_pList = dynamic_cast<DuiLib::CListUI*>(m_pm.FindControl(u"list_buddy"));
  m_pClose = dynamic_cast<DuiLib::CButtonUI*>(m_pm.FindControl(u"btn_close"));
  if (m_pTabBar) m_pTabBar->SetScrollButtons(m_pScrollLeft, m_pScrollRight);
  Skarn::SetMagicWindowProperty(m_hWnd);
}

HWND CEmojiReactionFullBuddyListWnd::CreatePopup(HWND hParent, LPCWSTR pstrName,
                                                 UINT uScaleFactor) {
  // Layered at full opacity: the bubble's rounded corners show what lies under the window.
  HWND hwnd = CreateDuiWindow(hParent, pstrName, kPopupStyle, kPopupExStyle | WS_EX_LAYERED,
                              static_cast<int>(uScaleFactor), hParent, FALSE);
  // A layered window stays invisible until its attributes are set, so this call is needed even at
  // full opacity.
  if (hwnd) ::SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA);
  return hwnd;
}

SIZE CEmojiReactionFullBuddyListWnd::GetContentSize() {
  return {m_pm.ToPixel(kWidth), m_pm.ToPixel(kHeight)};
}

bool CEmojiReactionFullBuddyListWnd::IsShown() const {
  return m_hWnd && ::IsWindow(m_hWnd) && ::IsWindowVisible(m_hWnd);
}

// Takes over the owner's scale and moves the message filter to it. The scale is compared on each
// call, also for an unchanged owner, because WM_DPICHANGED is ignored below.
void CEmojiReactionFullBuddyListWnd::AdoptOwner(DuiLib::CPaintManagerUI* owner) {
  if (m_hWnd && owner->GetDPI() != m_pm.GetDPI()) {
    SetDpi(owner->GetDPI());
    m_pm.SetDPI(owner->GetDPI());
    m_pm.NeedUpdate();
  }
  if (m_pOwnerManager == owner) return;
  // The old paint manager is touched only while its window still exists.
  if (m_pOwnerManager && m_hOwner && ::IsWindow(m_hOwner))
    m_pOwnerManager->RemoveMessageFilter(this);
  m_pOwnerManager = owner;
  m_hOwner = owner->GetPaintWindow();
  owner->AddMessageFilter(this);
}

void CEmojiReactionFullBuddyListWnd::RemoveFilters() {
  if (m_pOwnerManager && m_hOwner && ::IsWindow(m_hOwner))
    m_pOwnerManager->RemoveMessageFilter(this);
  m_pOwnerManager = nullptr;
  m_hOwner = nullptr;
}

void CEmojiReactionFullBuddyListWnd::Show(DuiLib::CPaintManagerUI* owner,
                                          CEmojiReactionManager* manager,
                                          const Vrel::CStringW& emoji) {
  if (!owner || !manager) return;
  // The manager shown before must not keep pointing here once another one takes the window over.
  if (m_pManager && m_pManager != manager && m_pManager->GetFullListWindow() == this)
    m_pManager->SetFullListWindow(nullptr);
  manager->SetFullListWindow(this);
  m_pManager = manager;
  AdoptOwner(owner);
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  ShowPopupCentered(owner->GetPaintWindow(), true);
  ::ShowWindow(m_hWnd, SW_SHOWNA);
  RefreshLayout();
  // Comes last: the tabs are read from the chips of m_pManager's row, and asking for the people
  // closes the tooltip only when this window is already shown.
  BuildTabs(emoji);
}

bool CEmojiReactionFullBuddyListWnd::HidePopup() {
  if (m_pManager && m_pManager->GetFullListWindow() == this) m_pManager->SetFullListWindow(nullptr);
  // Cleared before BuildTabs, which without a manager empties tabs and rows and returns. With the
  // manager still set it would fill them again and ask for the people.
  m_pManager = nullptr;
  BuildTabs(Vrel::CStringW());
  return CPopupWindow::HidePopup();
}

CEmojiReactionTabItem* CEmojiReactionFullBuddyListWnd::FindTab(const Vrel::CStringW& emoji) const {
  if (!m_pTabBar) return nullptr;
  for (int i = 0, n = m_pTabBar->GetTabCount(); i < n; ++i) {
    auto* tab = dynamic_cast<CEmojiReactionTabItem*>(m_pTabBar->GetTabAt(i));
    if (tab && SameEmojiText(tab->GetEmoji(), emoji)) return tab;
  }
  return nullptr;
}

void CEmojiReactionFullBuddyListWnd::AddTab(const Vrel::CStringW& emoji, int count, int index) {
  if (!m_pTabBar) return;
  auto* tab = new CEmojiReactionTabItem(emoji, count);
  // A negative index or one beyond the end adds the tab at the end.
  if (index < 0 || index > m_pTabBar->GetCount()) index = m_pTabBar->GetCount();
  m_pTabBar->AddAt(tab, index);
  // After AddAt, so that the picture is scaled by the window's paint manager.
  tab->ReloadImage();
}

// Sets a new count on the emoji's tab and does nothing when there is none. The list shows the
// people of the selected tab, so only a change there asks for them again.
void CEmojiReactionFullBuddyListWnd::UpdateTab(const Vrel::CStringW& emoji, int count) {
  CEmojiReactionTabItem* tab = FindTab(emoji);
  if (!tab) return;
  tab->SetCount(count);
  if (tab->IsSelected()) AskForSelectedTab();
}

void CEmojiReactionFullBuddyListWnd::RemoveTab(const Vrel::CStringW& emoji) {
  CEmojiReactionTabItem* tab = FindTab(emoji);
  if (!tab || !m_pTabBar) return;
  // Index and selection are read before Remove, after which the tab must not be used.
  const int index = m_pTabBar->GetTabIndex(tab);
  const bool wasSelected = tab->IsSelected();
  m_pTabBar->Remove(tab);
  if (m_pTabBar->GetTabCount() == 0) {
    // Without a tab there is nothing left to show, so the last removal closes the window.
    HidePopup();
    return;
  }
  // The tab that moves into the removed one's place takes its selection (the last one when
  // the removed tab was last).
  if (wasSelected) m_pTabBar->SelectItem(std::min(index, m_pTabBar->GetTabCount() - 1));
}

// Fills the list with the answer to AskForSelectedTab. An answer for an emoji whose tab is no
// longer selected is dropped, so a late one cannot replace the current names.
void CEmojiReactionFullBuddyListWnd::SetBuddies(const Vrel::CStringW& emoji,
                                                const std::vector<Vrel::CStringW>& jids) {
  if (!m_pTabBar || !m_pList) return;
  auto* selected = dynamic_cast<CEmojiReactionTabItem*>(m_pTabBar->GetSelectedItem());
  if (!selected || !SameEmojiText(selected->GetEmoji(), emoji)) return;
  size_t next = 0;
  // Rows of an earlier list are reused in order; the ones not needed are hidden.
  for (int i = 0, n = m_pList->GetCount(); i < n; ++i) {
    auto* row = dynamic_cast<CEmojiReactionFullBuddyItem*>(m_pList->GetItemAt(i));
    if (!row) continue;
    if (next < jids.size()) {
      row->SetJid(jids[next++]);
      row->Refresh();
      row->SetVisible(true);
    } else if (row->IsVisible()) {
      row->SetVisible(false);
    }
  }
  for (; next < jids.size(); ++next) {
    // This window is the factory, so the avatar control named in the row's layout can be created.
    auto* row = new CEmojiReactionFullBuddyItem(&m_pm, this);
    row->SetJid(jids[next]);
    m_pList->Add(row);
    row->Refresh();
    row->SetVisible(true);
  }
}

int CEmojiReactionFullBuddyListWnd::GetShownRowCount() const {
  int shown = 0;
  for (int i = 0, n = m_pList ? m_pList->GetCount() : 0; i < n; ++i)
    if (m_pList->GetItemAt(i)->IsVisible()) ++shown;
  return shown;
}

void CEmojiReactionFullBuddyListWnd::AskForSelectedTab() {
  auto* tab =
      m_pTabBar ? dynamic_cast<CEmojiReactionTabItem*>(m_pTabBar->GetSelectedItem()) : nullptr;
  // The answer comes back through SetBuddies.
  if (tab && m_pManager) m_pManager->ShowWhoReacted(tab->GetEmoji(), false);
  // The list stands for the row's reactors now: a who-reacted tooltip of the same row that
  // the answer brought up again under a chip still thought hovered stays closed.
  CEmojiReactionBuddyListTooltipWnd* tooltip =
      CYLWndContainer::GetInstance()->GetEmojiReactionBuddyListTooltip();
  if (tooltip && m_pManager && tooltip->GetManager() == m_pManager && IsShown())
    tooltip->HidePopup();
}

// Rebuilds tabs and rows from the chips of the manager's row and selects the tab of the given
// emoji.
void CEmojiReactionFullBuddyListWnd::BuildTabs(const Vrel::CStringW& emoji) {
  // Emptied ahead of the test for the row: HidePopup relies on this to clear the window.
  if (m_pTabBar) m_pTabBar->RemoveAll();
  if (m_pList) m_pList->RemoveAll();
  CMessageEmojiReactionLayoutUI* row = m_pManager ? m_pManager->GetLayout() : nullptr;
  if (!m_pTabBar || !row) return;
  int selected = -1;
  for (int i = 0, n = row->GetCount(); i < n; ++i) {
    auto* chip = dynamic_cast<CEmojiReactionItem*>(row->GetItemAt(i));
    if (!chip) continue;
    // Tabs follow the order of the chips; items of the row that are not chips were skipped above.
    auto* tab = new CEmojiReactionTabItem(chip->GetEmoji(), chip->GetCount());
    m_pTabBar->Add(tab);
    tab->ReloadImage();
    // The first match wins; a later chip with the same text does not change the selection.
    if (selected < 0 && SameEmojiText(chip->GetEmoji(), emoji)) {
      selected = m_pTabBar->GetTabIndex(tab);
      // Selected without telling: the reactors are asked for once, below.
      m_pTabBar->SelectItem(selected, false);
    }
  }
  // The layout has to come before ScrollToIndex: m_nLargestFirst is worked out there, and a limit
  // left from the emptied bar would hold the scroll position at 0.
  RefreshLayout();
  // UpdateWindow handles a pending paint at once instead of waiting for the message queue.
  if (m_hWnd && ::IsWindow(m_hWnd)) ::UpdateWindow(m_hWnd);
  m_pTabBar->ScrollToIndex(selected < 0 ? 0 : selected);
  AskForSelectedTab();
}

void CEmojiReactionFullBuddyListWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (!msg.pSender) return;
  if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_pClose) {
    HidePopup();
    return;
  }
  // The index test lets through only selections of the bar's own tabs, not those of other controls
  // in the window.
  if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && m_pTabBar &&
      m_pTabBar->GetTabIndex(msg.pSender) >= 0)
    AskForSelectedTab();
}

// Refreshes what is on show after outside changes: the tab pictures for one notification, and for
// the other the rows of one person.
void CEmojiReactionFullBuddyListWnd::OnNotify(UINT id, WPARAM value1, LPARAM) {
  if (id == kNotifyBannerBarHidden) {
    for (int i = 0, n = m_pTabBar ? m_pTabBar->GetTabCount() : 0; i < n; ++i)
      if (auto* tab = dynamic_cast<CEmojiReactionTabItem*>(m_pTabBar->GetTabAt(i)))
        tab->ReloadImage();
    return;
  }
  // value1 carries the JID as a pointer to text, so zero has to be ruled out before it is read.
  if (id != kNotifyListHeaderRedraw || !IsShown() || !m_pList || !value1) return;
  const Vrel::CStringW changed(reinterpret_cast<const WCHAR*>(value1));
  for (int i = 0, n = m_pList->GetCount(); i < n; ++i) {
    auto* row = dynamic_cast<CEmojiReactionFullBuddyItem*>(m_pList->GetItemAt(i));
    // Hidden rows may still hold the JID of an earlier list and are left alone; SetBuddies
    // refreshes them when they are used again.
    if (row && row->IsVisible() && row->GetJid() == changed) row->Refresh();
  }
}

LRESULT CEmojiReactionFullBuddyListWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND to = reinterpret_cast<HWND>(lParam);
        // The window closes when the activation goes elsewhere, but not when it goes to one of its
        // own children.
        if (!to || !::IsChild(m_hWnd, to)) HidePopup();
      }
      break;
    case WM_DPICHANGED: return 0;
    case WM_DESTROY:
      RemoveFilters();
      // The handlers are taken off while the bar and its buttons are still known; the pointers are
      // cleared only afterwards.
      if (m_pTabBar) m_pTabBar->SetScrollButtons(nullptr, nullptr);
      m_pAll = nullptr;
      m_pTabBar = nullptr;
      m_pScrollLeft = m_pScrollRight = nullptr;
      m_pList = nullptr;
      m_pClose = nullptr;
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      break;
    default: break;
  }
  return CPopupWindow::HandleMessage(uMsg, wParam, lParam);
}

// Sees the owner's messages and hides this window when the owner is moved, resized or used. The
// message is not consumed, so a click or key that closes the window still takes effect in the
// owner.
LRESULT CEmojiReactionFullBuddyListWnd::MessageHandler(UINT uMsg, WPARAM, LPARAM, bool& bHandled) {
  bHandled = false;
  switch (uMsg) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_KEYDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      if (IsShown()) HidePopup();
      break;
    default: break;
  }
  return 0;
}
