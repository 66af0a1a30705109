/*
 * Fills the menu popup from the controller's data, sizes it to its texts and turns control events
 * into calls on the controller. InitWindow looks up and caches the controls, and sets m_pHandler
 * only after filling them, so OnNotify and OnListEvent ignore whatever happens before.
 * OnWindowDestroy clears the cached pointers again, which is why methods test them anew after a
 * call that may close the menu. Keys arrive on two paths: through the list's event delegate, and
 * for Return and Esc on key down through HandleMessage.
 */
#include "mainframe/menus/NewMeetingMenuWnd.h"

#include <algorithm>
#include <memory>

#include "controls/UIHelpers.h"
#include "controls/UpTailVertiaclLayoutUI.h"
#include "duilib/CheckBoxUI.h"
#include "duilib/HighDpi.h"
#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/NewMeetingMenuWndDataSource.h"
#include "mainframe/menus/NewMeetingMenuWndEventHandler.h"
#include "module/ResourceText.h"
#include "skarn/ConfNumber.h"
#include "win32/Win32.h"

using namespace mainframe_res;

namespace {

// Shown, position only: the menu keeps its size and stacking place.
constexpr UINT kNmwShowFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;
constexpr const WCHAR* kNmwArrowLight = u"res='SUB_MENU_ARROW.SVG?light' restype='TKIMGRES'";
constexpr const WCHAR* kNmwArrowNormal = u"res='SUB_MENU_ARROW.SVG' restype='TKIMGRES'";
// The dest rectangle is 16 by 16: from 16 to 32 across and from 13 to 29 down.
constexpr const WCHAR* kNmwCheckEnabled =
    u"res='G_CHECKBOX_UNCHECKED.SVG' restype='TKIMGRES' dest='16,13,32,29'";
// The bubble's tail and the nine-grid corners of its slices, in picture pixels.
constexpr RECT kNmwTailRect = {110, 0, 130, 148};
constexpr RECT kNmwCornerRect = {12, 16, 12, 16};
// The frame's border around the content.
constexpr int kNmwBorder = 2;

Vrel::CStringW NmwText(DuiLib::CControlUI* control) {
  return control ? Vrel::CStringW(control->GetText().GetData()) : Vrel::CStringW();
}

// A missing check box counts as unticked.
int NmwCheckState(DuiLib::CCheckBoxUI* check) { return check && check->GetCheck() ? 1 : 0; }

}  // namespace

CNewMeetingMenuWnd::CNewMeetingMenuWnd() = default;
CNewMeetingMenuWnd::~CNewMeetingMenuWnd() = default;

LPCTSTR CNewMeetingMenuWnd::GetWindowClassName() const { return u"TKPTNewMeetingMenuWndClass"; }

UINT CNewMeetingMenuWnd::GetLayoutId() { return kLayoutNewMeetingMenu; }

DuiLib::CControlUI* CNewMeetingMenuWnd::CreateControl(LPCTSTR pstrClass) {
  // The comparison is by content, since the class name comes in as a plain character pointer.
  // Other names are left to the menu base.
  if (pstrClass && std::u16string_view(pstrClass) == u"UpTailVerticalLayout")
    return new CUpTailVertiaclLayoutUI();
  return CMenuWndBase::CreateControl(pstrClass);
}

// With insets of 32 and 16 and a text that ToLogic turns from 150 pixels into 100 units, the row
// needs 148. The -1 for a missing row loses against any real width in std::max.
int CNewMeetingMenuWnd::RowWidth(DuiLib::CControlUI* row, DuiLib::CLabelUI* text, LPCTSTR value) {
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(row);
  if (!container || !text) return -1;
  const RECT inset = container->GetInset();
  // The text is measured in the font's pixels; the window sizes in logical units.
  DuiLib::CPaintManagerUI* manager = text->GetManager();
  const int width = CalcLabelTextSize(text, value, true);
  return inset.left + inset.right + (manager ? manager->GetDPIObj()->ToLogic(width) : width);
}

void CNewMeetingMenuWnd::InitWindow() {
  auto* source = dynamic_cast<INewMeetingMenuWndDataSource*>(GetDataSource());
  // Without a loaded layout or a data source of the right type nothing is cached, and the event
  // methods then return early.
  if (!m_pm.GetRoot() || !source) return;
  auto find = [this](LPCTSTR name) { return m_pm.FindControl(name); };
  m_pList = dynamic_cast<DuiLib::CListUI*>(find(u"list_menu"));
  m_pChkWithVideo = dynamic_cast<DuiLib::CCheckBoxUI*>(find(u"chk_with_video"));
  m_pChkUsePMI = dynamic_cast<DuiLib::CCheckBoxUI*>(find(u"chk_use_pmi"));
  m_pLbPMI = dynamic_cast<DuiLib::CLabelUI*>(find(u"lb_pmi"));
  m_pLbSubMenu = dynamic_cast<DuiLib::CLabelUI*>(find(u"lb_sub_menu"));
  m_pElePMI = find(u"ele_pmi");
  DuiLib::CControlUI* eleWithVideo = find(u"ele_chk_with_video");
  DuiLib::CControlUI* eleUsePMI = find(u"ele_chk_use_pmi");
  auto* layout = dynamic_cast<DuiLib::CContainerUI*>(find(u"menu_layout"));
  const bool hidePMI = source->IsPMIHidden();
  int width = 0;

  if (m_pChkWithVideo && eleWithVideo) {
    const Vrel::CStringW text = module_res::Text(kStringNewMeetingWithVideo);
    m_pChkWithVideo->SetText(text);
    // The second argument keeps the box from raising its notification: showing the stored value is
    // not a choice by the user.
    m_pChkWithVideo->SetCheck(source->GetStartWithVideo(), false);
    const int row = RowWidth(eleWithVideo, m_pChkWithVideo, text);
    // This row sets the starting width, so -1 is filtered out here; the rows below only ever raise
    // it.
    if (row >= 0) width = row;
  }
  if (!hidePMI) {
    const bool enabled = source->IsUsePMIEnabled();
    if (m_pChkUsePMI && eleUsePMI) {
      const Vrel::CStringW text = module_res::Text(kStringNewMeetingUsePMI);
      m_pChkUsePMI->SetText(text);
      m_pChkUsePMI->SetCheck(source->GetUsePMI(), false);
      m_pChkUsePMI->SetEnabled(enabled);
      width = std::max(width, RowWidth(eleUsePMI, m_pChkUsePMI, text));
    }
    if (m_pLbPMI && m_pElePMI) {
      const Vrel::CStringW number = Skarn::ConfNumberToString(source->GetPMINumber(), u" ");
      // An empty number leaves the label's text alone and the row out of the width.
      if (!number.IsEmpty()) {
        m_pLbPMI->SetText(number);
        width = std::max(width, RowWidth(m_pElePMI, m_pLbPMI, number));
      }
    }
    if (eleUsePMI) eleUsePMI->SetEnabled(enabled);
    // A disabled option also loses its box picture.
    if (m_pChkUsePMI) m_pChkUsePMI->SetBkImage(enabled ? kNmwCheckEnabled : u"");
  }
  if (m_pList) {
    SetMenuList(m_pList);
    // OnWindowDestroy removes this same delegate, so the pair has to stay in step.
    m_pList->OnEvent += DuiLib::MakeDelegate(this, &CNewMeetingMenuWnd::OnListEvent);
  }
  if (hidePMI) {
    // The box is cleared silently, so the option has to be reported separately. m_pHandler is not
    // set yet, hence the call through GetEventHandler. The value 0 makes the controller return
    // before it touches the video choice.
    if (m_pChkUsePMI) m_pChkUsePMI->SetCheck(false, false);
    // The option must not stay on where the user can't see it.
    if (CPTUIEventHandlerBase* handler = GetEventHandler()) {
      LRESULT result = 0;
      handler->OnUIEvent(INewMeetingMenuEventHandler::kEventOption,
                         INewMeetingMenuEventHandler::kKindUsePMI, 0, &result);
    }
    if (eleUsePMI) eleUsePMI->SetVisible(false);
    if (m_pElePMI) m_pElePMI->SetVisible(false);
  }
  // From here on the check boxes and the list report to the controller.
  m_pHandler = dynamic_cast<INewMeetingMenuEventHandler*>(GetEventHandler());

  // Sizes are summed in logical units and turned into pixels once, in ResizeClient. A widest row
  // of 148, the border of 2 and layout insets of 10 on each side give 170.
  int clientWidth = width + kNmwBorder;
  if (layout) {
    const RECT inset = layout->GetInset();
    clientWidth += inset.left + inset.right;
  }
  int clientHeight = m_pm.GetInitSize().cy;
  // Hidden rows must give up their height: an initial height of 130 with two rows of 40 leaves 50.
  if (hidePMI && m_pElePMI && eleUsePMI)
    clientHeight -= m_pElePMI->GetFixedHeight() + eleUsePMI->GetFixedHeight();
  ResizeClient(m_pm.ToPixel(clientWidth), m_pm.ToPixel(std::max(0, clientHeight)));

  if (auto* bubble = dynamic_cast<CUpTailVertiaclLayoutUI*>(layout)) {
    bubble->SetPictureName(kImageNewMeetingMenuBackground);
    bubble->SetTipRect(kNmwTailRect);
    bubble->SetCornerRect(kNmwCornerRect);
  }
}

// Half the window's width is taken off the point: at x = 500 a window 300 pixels wide starts at
// 350. The top edge sits at the point's y.
void CNewMeetingMenuWnd::ShowAt(POINT pt) {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  RECT rc = {0, 0, 0, 0};
  ::GetWindowRect(m_hWnd, &rc);
  ::SetWindowPos(m_hWnd, nullptr, pt.x - (rc.right - rc.left) / 2, pt.y, 0, 0, kNmwShowFlags);
  // The list needs the focus for the keys to reach it; when the focus later goes elsewhere,
  // OnKillFocus closes the menu.
  if (m_pList) m_pList->SetFocus();
}

void CNewMeetingMenuWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (!m_pHandler || !m_pList) return;
  if (msg.sType == DUI_MSGTYPE_SELECTCHANGED) {
    int kind = -1;
    if (msg.pSender == m_pChkWithVideo) kind = INewMeetingMenuEventHandler::kKindStartWithVideo;
    else if (msg.pSender == m_pChkUsePMI) kind = INewMeetingMenuEventHandler::kKindUsePMI;
    if (kind < 0) return;
    // The sender is already known to be one of the two cached check boxes, so a static_cast is
    // enough.
    auto* check = static_cast<DuiLib::CCheckBoxUI*>(msg.pSender);
    // The state is read from the box at this moment and passed on as the event's value, 1 or 0.
    const int state = NmwCheckState(check);
    LRESULT result = 0;
    m_pHandler->OnUIEvent(INewMeetingMenuEventHandler::kEventOption, static_cast<WPARAM>(kind),
                          state, &result);
    // The event may have closed the menu.
    if (m_pList) MarkAccItemFocused(m_pList->GetCurSel(), NmwCheckState(check));
    return;
  }
  // wParam carries the newly selected row and lParam the one selected before.
  if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    OnItemSelect(static_cast<int>(msg.wParam), static_cast<int>(msg.lParam));
}

void CNewMeetingMenuWnd::OnItemSelect(int index, int oldIndex) {
  if (!m_pList) return;
  // Any change of row closes an open sub-menu.
  m_pHandler->CloseSubMenu();
  // Closing the sub-menu calls out to the controller, so the list is tested again before it is
  // used.
  if (!m_pList) return;
  // Resting the mouse on the personal meeting row arms the hover timer. Arrow keys only select the
  // row; Return, Space or Right opens the sub-menu then.
  if (index == 2 && !m_pList->IsLatestSelectByKeyboard()) {
    m_pHandler->SetSubMenuTimer(true);
    MarkAccItemFocused(2, 0);
  } else {
    int state = 0;
    if (index == 0) state = NmwCheckState(m_pChkWithVideo);
    else if (index == 1) state = NmwCheckState(m_pChkUsePMI);
    MarkAccItemFocused(index, state);
  }
  // Only row 2 has an arrow, so going from row 2 to row 0 makes the first call a no-op and the
  // second one restores the normal picture.
  SetSubMenuArrow(index, true);
  SetSubMenuArrow(oldIndex, false);
}

void CNewMeetingMenuWnd::SetSubMenuArrow(int index, bool light) {
  if (index != 2 || !m_pLbSubMenu) return;
  m_pLbSubMenu->SetBkImage(light ? kNmwArrowLight : kNmwArrowNormal);
}

POINT CNewMeetingMenuWnd::GetSubMenuAnchor() {
  POINT anchor = {0, 0};
  if (!m_pm.GetPaintWindow() || !m_pList) return anchor;
  DuiLib::CControlUI* row = m_pList->GetItemAt(m_pList->GetCurSel());
  if (!row) return anchor;
  const RECT pos = row->GetPos();
  anchor = {pos.right, pos.top - 2};
  ::ClientToScreen(m_hWnd, &anchor);
  return anchor;
}

// True lets the list go on with the event. All list events pass through here; types other than key
// down and key up get true from OnMenuKey.
bool CNewMeetingMenuWnd::OnListEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event || !m_pList || !m_pHandler) return true;
  const int current = m_pList->GetCurSel();
  if (current < 0) return true;
  return m_pHandler->OnMenuKey(event->Type, static_cast<WORD>(event->chKey), current);
}

LRESULT CNewMeetingMenuWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // A message the DPI handling consumes never reaches the switch.
  if (DuiLib::CHighDpiWnd::ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, result))
    return result;
  BOOL handled = FALSE;
  switch (uMsg) {
    case WM_CREATE: DoCreate(GetLayoutId()); return 0;
    case WM_MOUSEMOVE:
      result = OnMenuMouseMove(uMsg, wParam, lParam, handled);
      if (handled) return result;
      break;
    case WM_KILLFOCUS: OnKillFocus(reinterpret_cast<HWND>(wParam)); return 0;
    case WM_DESTROY: OnWindowDestroy(); return 0;
    case WM_GETOBJECT: return OnGetObject(uMsg, wParam, lParam, handled);
    case WM_MOUSEACTIVATE: return OnMouseActivate(uMsg, wParam, lParam, handled);
    case WM_KEYDOWN:
      // Return and Esc are the menu's keys while a row is selected (the key table decides
      // what they do); the window base would take them as its default buttons, and the
      // selected row would activate itself on Return.
      if ((wParam == VK_RETURN || wParam == VK_ESCAPE) && m_pHandler && m_pList &&
          m_pList->GetCurSel() >= 0) {
        // The answer is not needed: the message ends here either way, so the list can't handle the
        // same key a second time.
        m_pHandler->OnMenuKey(DuiLib::UIEVENT_KEYDOWN, static_cast<WORD>(wParam),
                              m_pList->GetCurSel());
        return 0;
      }
      break;
    default: break;
  }
  // The qualified call goes straight to the window base and passes over CMenuWndBase.
  return Skarn::CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CNewMeetingMenuWnd::OnKillFocus(HWND newFocus) {
  if (!m_pHandler) return;
  // The null test comes first because GetSubMenuHwnd returns null without a sub-menu; otherwise
  // losing the focus to no window would look like a move into the sub-menu. The close is posted,
  // so the window isn't destroyed in the middle of the focus change.
  if (newFocus && (newFocus == m_hWnd || newFocus == m_pHandler->GetSubMenuHwnd())) return;
  ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

void CNewMeetingMenuWnd::OnDefaultCancel() {
  if (m_hWnd && ::IsWindow(m_hWnd)) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

void CNewMeetingMenuWnd::CloseMenu() {
  // Unlike the posted WM_CLOSE, this takes effect at once: WM_DESTROY has been handled and the
  // cached pointers are null when it returns.
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

// The menu's end is not announced as a popup's end: screen readers follow the focus back.
void CNewMeetingMenuWnd::OnWindowDestroy() {
  // The delegate has to come off while m_pList still points to the list.
  if (m_pList) m_pList->OnEvent -= DuiLib::MakeDelegate(this, &CNewMeetingMenuWnd::OnListEvent);
  m_pHandler = nullptr;
  m_pList = nullptr;
  m_pMenuList = nullptr;
  m_pChkWithVideo = nullptr;
  m_pChkUsePMI = nullptr;
  m_pLbPMI = nullptr;
  m_pLbSubMenu = nullptr;
  m_pElePMI = nullptr;
  ClearAccItems();
}

void CNewMeetingMenuWnd::BuildAccItems() {
  // With one control missing, the records already there stay as they are.
  if (!m_hWnd || !m_pList || !m_pChkWithVideo || !m_pChkUsePMI || !m_pLbPMI || !m_pElePMI) return;
  ClearAccItems();
  auto check = [this](DuiLib::CCheckBoxUI* box) {
    auto record = std::make_unique<CListMenuItem>();
    record->m_strName = NmwText(box);
    record->m_bCheckBox = 1;
    record->m_nCheckState = NmwCheckState(box);
    m_accItems.push_back(std::move(record));
  };
  // The records follow the order of the rows, because MarkAccItemFocused is called with the row's
  // index.
  check(m_pChkWithVideo);
  check(m_pChkUsePMI);
  auto pmi = std::make_unique<CListMenuItem>();
  // The spoken name joins the row's description, the number shown in the label and the hint that a
  // sub-menu follows.
  pmi->m_strName = module_res::Text(kStringNewMeetingPMIAcc) + NmwText(m_pLbPMI) + u"," +
                   module_res::Text(kStringHasSubMenuAcc);
  m_accItems.push_back(std::move(pmi));
}

RECT CNewMeetingMenuWnd::GetItemRect(int index) { return GetListElementScreenRect(index); }
