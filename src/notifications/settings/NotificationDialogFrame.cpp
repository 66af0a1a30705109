/*
 * Runs the life of a settings dialog and offers the helpers its list needs. InitWindow prepares
 * the native window and lets the derived class bind its controls; after that, hub notices and
 * control notifications arrive through two OnNotify overloads and go on to separate virtual hooks.
 * Cancelling and signing out both end in PostClose, which does nothing once the window is gone.
 * The free functions and the row class keep no state of their own beyond the controls they are
 * given.
 */
#include "notifications/settings/NotificationDialogFrame.h"

#include <algorithm>
#include <utility>

#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "notifications/ResourceIds.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kNdfSettingsWindowClass[] = u"TKSettingWndClass";
constexpr WCHAR kNdfChatWindowProperty[] = u"KAVOIMWND";
constexpr WCHAR kNdfSearchFocusImage[] =
    u"res='inputbox_focus.png' restype='TKIMGRES' corner='3,3,3,3'";
constexpr WCHAR kNdfSearchNormalImage[] =
    u"res='inputbox_normal.png' restype='TKIMGRES' corner='3,3,3,3'";
// The box a tips paragraph is measured in is this tall: a paragraph never reaches it.
constexpr int kNdfMeasureHeight = 9999;

}  // namespace

CNotificationDialogFrame::CNotificationDialogFrame() { Listen(kNotifySignedOutState); }

CNotificationDialogFrame::~CNotificationDialogFrame() {
  // The hub was given a bare pointer to this dialog, so it must be taken out before the object is
  // gone.
  CNotificationCenter::GetInstance()->RemoveHandler(this);
}

void CNotificationDialogFrame::Listen(UINT id) {
  CNotificationCenter::GetInstance()->AddHandler(id, this);
}

bool CNotificationDialogFrame::HasWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }

void CNotificationDialogFrame::PostClose() {
  if (HasWindow()) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

void CNotificationDialogFrame::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  // Signing out is dealt with here and not passed on, so an override of OnHubNotify does not see
  // this id.
  if (id == kNotifySignedOutState) {
    PostClose();
    return;
  }
  OnHubNotify(id, value1, value2);
}

void CNotificationDialogFrame::OnNotify(DuiLib::TNotifyUI& msg) {
  if (!m_pm.GetPaintWindow()) return;
  OnControlNotify(msg);
}

void CNotificationDialogFrame::OnDefaultCancel() { PostClose(); }

void CNotificationDialogFrame::InitWindow() {
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
  ::SetPropW(m_hWnd, kNdfChatWindowProperty, reinterpret_cast<HANDLE>(1));
  // Binding comes first, so that an override of UpdateSaveButton can use the controls InitControls
  // found.
  InitControls();
  UpdateSaveButton();
}

void CNotificationDialogFrame::ShowOverSettingsWindow() {
  if (!HasWindow()) return;
  const Vrel::CStringW title = module_res::Text(notifications_res::kStringSettingsWindowTitle);
  // Class and title must both match. A null result is passed on as it is, and the dialog is shown
  // all the same.
  HWND settings = ::FindWindowW(kNdfSettingsWindowClass, title.GetString());
  Skarn::CenterWindowFromParent(m_hWnd, settings);
  ::ShowWindow(m_hWnd, SW_SHOW);
  Skarn::ActiveWindowToTop(m_hWnd, TRUE);
  if (DuiLib::CControlUI* box = GetFocusBox()) box->SetFocus();
}

void NdfSetSearchBoxImage(DuiLib::CControlUI* box, bool focused) {
  if (box) box->SetBkImage(focused ? kNdfSearchFocusImage : kNdfSearchNormalImage);
}

void NdfFitTipsLabel(DuiLib::CPaintManagerUI& pm, DuiLib::CLabelUI* label, int designWidth) {
  HDC dc = pm.GetPaintDC();
  if (!label || !dc) return;
  // The label's own style, so a paragraph that wraps is measured wrapped.
  const DuiLib::CDuiString text = label->GetText();
  // The box is in pixels, so the design width is scaled before measuring. A height of zero means
  // that nothing was measured, and the label then keeps the height it has.
  const RECT box{0, 0, pm.ToPixel(designWidth), pm.ToPixel(kNdfMeasureHeight)};
  const SIZE size = DuiLib::CRenderEngine::NewGetTextSize(dc, &pm, text.GetData(), label->GetFont(),
                                                          label->GetTextStyle(), box);
  if (size.cy > 0) label->SetFixedHeight(size.cy, true);
}

bool NdfResetPanel::OnClick(DuiLib::CControlUI* sender,
                            const std::function<bool()>& runReset) const {
  // A null sender has to be turned away first: it would equal any button pointer that was not
  // bound.
  if (!sender) return false;
  if (sender == reset) {
    if (panel && !panel->IsVisible()) panel->SetVisible(true);
    return true;
  }
  if (sender == cancel) {
    if (panel && panel->IsVisible()) panel->SetVisible(false);
    return true;
  }
  if (sender == confirm) {
    // The reset runs before the panel is looked at, so it also runs without a panel. When it
    // answers false the panel stays open; the click counts as handled either way.
    if (runReset() && panel && panel->IsVisible()) panel->SetVisible(false);
    return true;
  }
  return false;
}

bool CNotificationDialogRow::Select(bool select) {
  // The base class changes the selection first, because the colour is chosen from the state after
  // the change.
  const bool done = CListContainerElementUI::Select(select);
  UpdateBackground();
  return done;
}

void CNotificationDialogRow::HoverItem(bool hover) {
  CListContainerElementUI::HoverItem(hover);
  // A disabled row keeps its colour under the pointer, though Select recolours it regardless.
  if (IsEnabled()) UpdateBackground();
}

void CNotificationDialogRow::DoEvent(DuiLib::TEventUI& event) {
  CListContainerElementUI::DoEvent(event);
  if (IsEnabled() &&
      (event.Type == DuiLib::UIEVENT_MOUSEENTER || event.Type == DuiLib::UIEVENT_MOUSELEAVE))
    UpdateBackground();
}

void CNotificationDialogRow::UpdateBackground() {
  SetBkColor(IsHot() || IsSelected() ? kHotColor : kPlainColor);
}

void NdfHideRowsFrom(DuiLib::CListUI* list, int index) {
  if (!list) return;
  // A negative index hides the whole list. After 3 of 10 pooled rows were filled, index 3 hides
  // rows 3 to 9 and leaves them for the next filling.
  for (int i = std::max(index, 0); i < list->GetCount(); ++i)
    if (DuiLib::CControlUI* row = list->GetItemAt(i)) row->SetVisible(false);
}

void NdfSortByName(
    std::vector<Vrel::CStringW>& ids,
    const std::function<bool(const Vrel::CStringW& id, Vrel::CStringW& name)>& nameOf) {
  struct Entry {
    Vrel::CStringW name;
    bool known = false;
    size_t index = 0;
  };
  std::vector<Entry> entries(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    // The sort moves entries, not ids, so each entry remembers where its id stood.
    entries[i].index = i;
    entries[i].known = nameOf(ids[i], entries[i].name);
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // Two unknown ids compare as equal in both directions, which leaves their order to the stable
    // sort. An unknown x, b named "beta" and a named "Alpha" come out as a, b, x.
    if (a.known != b.known) return a.known;
    return a.known && a.name.CompareNoCase(b.name) < 0;
  });
  std::vector<Vrel::CStringW> sorted;
  sorted.reserve(ids.size());
  // Each index occurs once, so an id can be moved out of the old list, which is replaced right
  // after.
  for (const Entry& entry : entries) sorted.push_back(std::move(ids[entry.index]));
  ids = std::move(sorted);
}
