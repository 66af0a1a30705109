// The main menu window's first two rows: the user row (name, account-type button, chat
// moderation mark, e-mail line and its show/hide button) and the personal note row, with
// their fitting and their keyboard walk between the rows' buttons and the menu list.
#include "mainframe/menus/MainMenuWnd.h"

#include "controls/UIHelpers.h"
#include "duilib/ButtonUI.h"
#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditFormat.h"
#include "duilib/RichEditUI.h"
#include "host/IEmailMasker.h"
#include "host/IYLPTAppAPI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/CustomizeTabButton.h"
#include "mainframe/menus/ListContainerElementUIEx.h"
#include "mainframe/menus/MainMenuController.h"
#include "mainframe/menus/MainMenuWndEventHandler.h"
#include "module/ModuleAccessors.h"
#include "skarn/LoadResString.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kMmhGradientStart = 0xFF2E8CFF;
constexpr DWORD kMmhGradientEnd = 0xFFFA6E26;
constexpr int kMmhBadgeButtonWidth = 70;
constexpr int kMmhNoteLimit = 49;
constexpr int kMmhUserRow = 0;
constexpr int kMmhNoteRow = 1;

bool MmhShown(DuiLib::CControlUI* control) { return control && control->IsVisible(); }

bool MmhShownAndEnabled(DuiLib::CControlUI* control) {
  return control && control->IsVisible() && control->IsEnabled();
}

Vrel::CStringW MmhMaskImage(const WCHAR* file, const WCHAR* state) {
  Vrel::CStringW image;
  image.Format(
      u"res='%s%s' restype='TKIMGRES' halign='center' valign='center' "
      u"highcontrast_coloradaptive_type='1'",
      file, state);
  return image;
}

// A fixed width set anew asks the parent for another layout, which runs the fits again:
// only a change is set.
void MmhSetWidth(DuiLib::CControlUI* control, int pixels) {
  if (control->GetFixedWidth(true) != pixels) control->SetFixedWidth(pixels, true);
}

// The control's width fitted to its text: the text's width, or the control's maximum with
// the text as tooltip when the text is wider. Widths in pixels of the window, where the text
// is measured.
void MmhFitToText(DuiLib::CLabelUI* control) {
  const Vrel::CStringW text(control->GetText().GetData());
  DuiLib::CPaintManagerUI* manager = control->GetManager();
  const int width = CalcLabelTextSize(control, text, true);
  const int maximum =
      manager ? manager->GetDPIObj()->ToPixel(control->GetMaxWidth()) : control->GetMaxWidth();
  if (maximum < width) {
    MmhSetWidth(control, maximum);
    control->SetToolTip(text);
  } else {
    MmhSetWidth(control, width);
    control->SetToolTip(u"");
  }
  control->Invalidate();
}

}  // namespace

// ---- set up at binding ------------------------------------------------------------------

void CMainMenuWnd::BindHeaderControls() {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (m_pBtnUserType && app) {
    if (!app->QueryAccountFlagA(1)) {
      m_pBtnUserType->SetAttribute(u"textcolor", u"#FF0E72ED");
    } else {
      m_pBtnUserType->SetGradientColours(kMmhGradientStart, kMmhGradientEnd);
      m_pBtnUserType->SetGradient(true);
    }
  }
  if (m_pBtnShowMask) {
    const int loginType = app ? app->GetSignInState() : 0;
    IEmailMasker* masker = app ? app->GetEmailMasker() : nullptr;
    m_pBtnShowMask->SetVisible((loginType < 21 || loginType > 23) && masker &&
                               masker->IsMaskingOn());
  }
  if (m_pEditPersonalNote) {
    m_pEditPersonalNote->SetPromptText(
        Skarn::LoadResStringEx(mainframe_res::kStringPersonalNotePrompt));
    m_pEditPersonalNote->SetLimitText(kMmhNoteLimit);
    // The editor keeps its Return from the window's default button: a single-line field
    // that wants it tells "return", which ends editing.
    m_pEditPersonalNote->SetWantReturn(true);
    m_pEditPersonalNote->SetMessageFilterHook(this);
    m_pEditPersonalNote->SetEventMask(m_pEditPersonalNote->GetEventMask() | ENM_CHANGE);
    m_pEditPersonalNote->OnSize += DuiLib::MakeDelegate(this, &CMainMenuWnd::OnNoteEditorSize);
  }
  if (m_pBtnNoteDelete) m_pBtnNoteDelete->SetVisible(false);
}

void CMainMenuWnd::UnbindHeaderControls() {
  if (!m_pEditPersonalNote) return;
  m_pEditPersonalNote->SetMessageFilterHook(nullptr);
  m_pEditPersonalNote->OnSize -= DuiLib::MakeDelegate(this, &CMainMenuWnd::OnNoteEditorSize);
}

// The delete button sits inside the editor's right end, a 16 by 16 square. It floats in
// the note row, so its place is kept relative to the row as well.
bool CMainMenuWnd::OnNoteEditorSize(void* /*param*/) {
  if (!m_pEditPersonalNote || !m_pBtnNoteDelete) return false;
  const RECT& editor = m_pEditPersonalNote->GetPos();
  const RECT rc = {editor.right - 21, editor.top + 8, editor.right - 5, editor.top + 24};
  if (DuiLib::CControlUI* row = m_pBtnNoteDelete->GetParent()) {
    const RECT& origin = row->GetPos();
    const int scale = m_pEditPersonalNote->GetManager()
                          ? m_pEditPersonalNote->GetManager()->GetDPIObj()->GetScale()
                          : 100;
    auto logical = [scale](int pixels) { return pixels * 100 / scale; };
    const RECT place = {logical(rc.left - origin.left), logical(rc.top - origin.top),
                        logical(rc.right - origin.left), logical(rc.bottom - origin.top)};
    const RECT now = m_pBtnNoteDelete->GetFloatPos();
    // Only a change asks the row for another layout, which sizes the editor again.
    if (place.left != now.left || place.top != now.top || place.right != now.right ||
        place.bottom != now.bottom)
      m_pBtnNoteDelete->SetFloatPos(place);
  }
  m_pBtnNoteDelete->SetPos(rc);
  return false;
}

// ---- the rows' contents -----------------------------------------------------------------

void CMainMenuWnd::SetUserInfo(const Vrel::CStringW& name, BOOL flagA, BOOL flagB, int badgeFlag,
                               const Vrel::CStringW& vanityAddress) {
  m_strUserName = name;
  m_nBadgeFlag = badgeFlag;
  m_strVanityAddress = vanityAddress;
  if (m_pEditUser) {
    m_pEditUser->SetText(name);
    m_pEditUser->SetUserData(name);
  }
  if (m_pBtnUserType) {
    if (badgeFlag) {
      m_pBtnUserType->SetText(Skarn::LoadResStringEx(mainframe_res::kStringAccountBadge));
      m_pBtnUserType->SetGradientColours(kMmhGradientStart, kMmhGradientEnd);
      m_pBtnUserType->SetGradient(true);
    } else {
      m_pBtnUserType->SetBkImage(u"");
      UINT text =
          flagA ? mainframe_res::kStringAccountLicensed : mainframe_res::kStringAccountBasic;
      if (flagA && flagB) text = mainframe_res::kStringAccountBusiness;
      m_pBtnUserType->SetText(Skarn::LoadResStringEx(text));
    }
  }
  FitAccountButton();
  FitUserName();
  FitEmailLine();
}

void CMainMenuWnd::SetPersonalNote(const Vrel::CStringW& note) {
  if (m_pEditPersonalNote) m_pEditPersonalNote->SetText(note);
  const Vrel::CStringW prefix(Skarn::LoadResStringEx(mainframe_res::kStringPersonalNote));
  if (m_pEleNote) {
    m_pEleNote->SetAccPrefixName(prefix);
    m_pEleNote->SetAccDisplayName(note);
  }
  if (m_pBtnNoteDelete) m_pBtnNoteDelete->SetVisible(!note.IsEmpty());
  if (m_accItems.size() >= 5 && m_accItems[4]) {
    m_accItems[4]->m_strName = prefix + u" " + GetNoteEditorText();
  }
}

void CMainMenuWnd::SetEmailMaskButton(bool shown, int loginType) {
  if (!m_pBtnShowMask) return;
  m_pBtnShowMask->SetTag(shown ? 1 : 0);
  const WCHAR* file = shown ? mainframe_res::kImageEmailMaskOn : mainframe_res::kImageEmailMaskOff;
  m_pBtnShowMask->SetForeImage(MmhMaskImage(file, u""));
  m_pBtnShowMask->SetHotImage(MmhMaskImage(file, u"?hover"));
  m_pBtnShowMask->SetPushedImage(MmhMaskImage(file, u"?press"));
  const UINT tip = (loginType == 11 ? mainframe_res::kStringShowSignInAddress
                                    : mainframe_res::kStringShowEmail) +
                   (shown ? 1 : 0);
  const Vrel::CStringW tooltip(Skarn::LoadResStringEx(tip));
  m_pBtnShowMask->SetToolTip(tooltip);
  if (m_accItems.size() > 3 && m_accItems[3]) {
    const Vrel::CStringW line(m_pLbUserMail ? m_pLbUserMail->GetText().GetData() : u"");
    m_accItems[3]->m_strName = tooltip + u" " + line;
  }
}

void CMainMenuWnd::SetEmailLine(const Vrel::CStringW& text) {
  if (!m_pLbUserMail) return;
  m_pLbUserMail->SetText(text);
  FitEmailLine();
}

Vrel::CStringW CMainMenuWnd::GetNoteEditorText() {
  if (!m_pEditPersonalNote) return Vrel::CStringW();
  Vrel::CStringW text(m_pEditPersonalNote->GetText().GetData());
  text.Trim();
  return text;
}

// The delete button follows the typed text.
void CMainMenuWnd::OnNoteTextChanged() {
  if (!m_pEleNote || !m_pEditPersonalNote || !m_pBtnNoteDelete) return;
  m_pBtnNoteDelete->SetVisible(!m_pEditPersonalNote->GetText().IsEmpty());
}

// Return in the editor ends editing: the list takes the focus, and the editor's focus loss
// saves the note.
void CMainMenuWnd::OnNoteReturn() {
  if (m_pList && !m_pList->IsFocused()) m_pList->SetFocus();
}

// Return or Space on the note row starts editing, all of the note selected.
bool CMainMenuWnd::StartNoteEditing() {
  if (!m_pEditPersonalNote || m_pEditPersonalNote->IsFocused()) return false;
  m_pEditPersonalNote->SetSelAll();
  m_pEditPersonalNote->SetFocus();
  return true;
}

// ---- fitting ------------------------------------------------------------------------------

void CMainMenuWnd::FitAccountButton() {
  if (!m_pBtnUserType) return;
  if (m_nBadgeFlag) {
    if (m_pBtnUserType->GetFixedWidth() != kMmhBadgeButtonWidth)
      m_pBtnUserType->SetFixedWidth(kMmhBadgeButtonWidth);
    m_pBtnUserType->Invalidate();
    return;
  }
  MmhFitToText(m_pBtnUserType);
}

void CMainMenuWnd::FitEmailLine() {
  if (m_pLbUserMail) MmhFitToText(m_pLbUserMail);
}

void CMainMenuWnd::FitUserName() {
  if (!m_pEditUser || !m_pBtnUserType || !m_pEleUser || !m_pIconChatModeration) return;
  DuiLib::CPaintManagerUI* manager = m_pEditUser->GetManager();
  m_pEditUser->SetText(m_strUserName);
  bool shortened = false;
  if (!m_strUserName.IsEmpty() && manager) {
    // Widths in pixels of the window: the row's rectangle is, and the rest is scaled to it.
    const DuiLib::CHighDpi* dpi = manager->GetDPIObj();
    const RECT rowInset = dpi->ToPixel(m_pEleUser->GetInset());
    int room = m_pEleUser->GetWidth() - rowInset.left - rowInset.right -
               m_pBtnUserType->GetFixedWidth(true);
    if (m_pIconChatModeration->IsVisible()) {
      const RECT padding = dpi->ToPixel(m_pIconChatModeration->GetPadding());
      room -= m_pIconChatModeration->GetFixedWidth(true) + padding.left + padding.right;
    }
    MmhSetWidth(m_pEditUser, room);
    const RECT editInset = dpi->ToPixel(m_pEditUser->GetInset());
    const int space = room - editInset.left - editInset.right;
    const int padding = editInset.left + editInset.right;
    DuiLib::CRichEditUI* edit = m_pEditUser;
    // The measure counts the text alone: CalcLabelTextSize adds the text padding.
    auto measure = [edit, padding](const Vrel::CStringW& text) {
      return CalcLabelTextSize(edit, text, true) - padding;
    };
    const Vrel::CStringW shown = ShortenName(m_strUserName, space, measure, &shortened);
    if (shortened) m_pEditUser->SetText(shown);
  }
  m_pEditUser->SetToolTip(shortened ? static_cast<const WCHAR*>(m_strUserName) : u"");
  m_pEditUser->Invalidate();
}

// ---- keys ---------------------------------------------------------------------------------

bool CMainMenuWnd::OnHeaderKey(WPARAM key) {
  if (!m_pList) return false;
  if (key == VK_UP || key == VK_DOWN) {
    bool handled = false;
    NavigateHeader(key, handled);
    return handled;
  }
  if (key != VK_TAB) return false;
  DuiLib::CPaintManagerUI* manager = m_pList->GetManager();
  DuiLib::CControlUI* focus = manager ? manager->GetFocus() : nullptr;
  const int current = m_pList->GetCurSel();
  if (current == kMmhUserRow && m_pBtnUserType && m_pIconChatModeration && m_pBtnShowMask) {
    const bool backward = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    // The ring of the row's buttons in Tab order; Shift+Tab walks it the other way.
    DuiLib::CControlUI* ring[3] = {m_pBtnUserType, m_pIconChatModeration, m_pBtnShowMask};
    if (backward) std::swap(ring[0], ring[2]);
    int at = -1;
    for (int i = 0; i < 3; ++i) {
      if (focus == ring[i]) at = i;
    }
    // Nothing focused: the first of the ring. Otherwise the next visible one round the
    // ring; with none, the first keeps the focus and the others hand it to the list.
    DuiLib::CControlUI* target = nullptr;
    if (at < 0) {
      target = MmhShown(ring[0]) ? ring[0] : nullptr;
    } else {
      for (int step = 1; step < 3 && !target; ++step) {
        if (MmhShown(ring[(at + step) % 3])) target = ring[(at + step) % 3];
      }
      if (!target && at == 0) target = ring[0];
    }
    if (target) {
      if (target != focus) target->SetFocus();
    } else {
      m_pList->SetFocus();
    }
  } else if (current == kMmhNoteRow && m_pEditPersonalNote && m_pBtnNoteDelete) {
    if (focus != m_pEditPersonalNote) m_pEditPersonalNote->SetFocus();
  } else {
    return true;
  }
  NotifyAccFocus();
  return true;
}

LRESULT CMainMenuWnd::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM /*lParam*/, bool& bHandled) {
  if (uMsg != WM_KEYDOWN || wParam != VK_TAB || !m_pEditPersonalNote) return 0;
  DuiLib::CPaintManagerUI* manager = m_pEditPersonalNote->GetManager();
  if (!manager || manager->GetFocus() != m_pEditPersonalNote) return 0;
  if (m_pList) m_pList->SelectItem(kMmhNoteRow, false, false, false);
  if (MmhShown(m_pBtnNoteDelete)) m_pBtnNoteDelete->SetFocus();
  else if (m_pList) m_pList->SetFocus();
  bHandled = true;
  NotifyAccFocus();
  return 0;
}

// The list takes the focus and moves its selection on from the row at index.
void CMainMenuWnd::FocusListMoving(bool forward, int index) {
  ClearHoverState();
  m_pList->SelectItem(index, false, false, false);
  m_pList->SetFocus();
  MoveSelection(forward);
}

void CMainMenuWnd::FocusControl(DuiLib::CControlUI* control, bool selectAll) {
  if (selectAll && control == m_pEditPersonalNote) m_pEditPersonalNote->SetSelAll();
  control->SetFocus();
  NotifyAccFocus();
}

void CMainMenuWnd::NavigateHeader(WPARAM key, bool& handled) {
  DuiLib::CPaintManagerUI* manager = m_pList ? m_pList->GetManager() : nullptr;
  if (!manager || !m_pEventHandler) return;
  if (m_pEventHandler->IsSubMenuVisible(CMainMenuController::kDndSubMenuId) ||
      m_pEventHandler->IsSubMenuVisible(CMainMenuController::kHelpSubMenuId))
    return;
  if (!m_pBtnUserType || !m_pIconChatModeration || !m_pBtnShowMask || !m_pEditPersonalNote ||
      !m_pBtnNoteDelete || !m_pList)
    return;
  if (!MmhShown(m_pEleNote)) {
    if (!m_pList->IsFocused()) m_pList->SetFocus();
    return;
  }
  const bool down = key == VK_DOWN;
  if (!down && key != VK_UP) return;
  DuiLib::CControlUI* focus = manager->GetFocus();
  // A move onto a header control: the hover goes and the list marks the control's row.
  auto onto = [&](DuiLib::CControlUI* control, int row, bool selectAll) {
    ClearHoverState();
    m_pList->SelectItem(row, false, false, false);
    FocusControl(control, selectAll);
    handled = true;
  };
  auto toList = [&](bool forward, int row) {
    FocusListMoving(forward, row);
    handled = true;
  };

  if (!focus) {
    m_pList->SetFocus();
    return;
  }
  if (focus == m_pBtnUserType) {
    if (!down) toList(false, kMmhUserRow);
    else if (MmhShown(m_pIconChatModeration)) onto(m_pIconChatModeration, kMmhUserRow, false);
    else if (MmhShown(m_pBtnShowMask)) onto(m_pBtnShowMask, kMmhUserRow, false);
    else toList(true, kMmhUserRow);
  } else if (focus == m_pIconChatModeration) {
    if (down) {
      if (MmhShown(m_pBtnShowMask)) onto(m_pBtnShowMask, kMmhUserRow, false);
      else toList(true, kMmhUserRow);
    } else {
      if (MmhShown(m_pBtnUserType)) onto(m_pBtnUserType, kMmhUserRow, false);
      else toList(false, kMmhUserRow);
    }
  } else if (focus == m_pBtnShowMask) {
    if (down) toList(true, kMmhUserRow);
    else if (MmhShown(m_pIconChatModeration)) onto(m_pIconChatModeration, kMmhUserRow, false);
    else if (MmhShown(m_pBtnUserType)) onto(m_pBtnUserType, kMmhUserRow, false);
    else toList(false, kMmhUserRow);
  } else if (focus == m_pEditPersonalNote) {
    if (down) {
      if (MmhShown(m_pBtnNoteDelete)) onto(m_pBtnNoteDelete, kMmhNoteRow, false);
      else toList(true, kMmhNoteRow);
    } else {
      ClearHoverState();
      m_pList->SelectItem(kMmhNoteRow, false, false, false);
      m_pList->SetFocus();
      handled = true;
    }
  } else if (focus == m_pBtnNoteDelete) {
    if (down) toList(true, kMmhNoteRow);
    else if (MmhShownAndEnabled(m_pEditPersonalNote)) onto(m_pEditPersonalNote, kMmhNoteRow, true);
  } else if (focus == m_pList) {
    const int current = m_pList->GetCurSel();
    if (current == kMmhUserRow) {
      if (down) onto(m_pBtnUserType, kMmhUserRow, false);
    } else if (current == kMmhNoteRow) {
      if (down) {
        if (MmhShownAndEnabled(m_pEditPersonalNote)) onto(m_pEditPersonalNote, kMmhNoteRow, true);
      } else {
        DuiLib::CControlUI* target = MmhShown(m_pBtnShowMask)          ? m_pBtnShowMask
                                     : MmhShown(m_pIconChatModeration) ? m_pIconChatModeration
                                                                       : m_pBtnUserType;
        onto(target, kMmhUserRow, false);
      }
    } else if (current == kMmhNoteRow + 1 && !down) {
      if (MmhShownAndEnabled(m_pBtnNoteDelete)) onto(m_pBtnNoteDelete, kMmhNoteRow, false);
      else if (MmhShownAndEnabled(m_pEditPersonalNote))
        onto(m_pEditPersonalNote, kMmhNoteRow, true);
    }
  }
}
