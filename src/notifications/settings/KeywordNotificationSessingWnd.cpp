/*
 * Turns the stored keyword list into one editable text and back. LoadKeywords fills the box from
 * the setting manager; Save splits the box again, reads the stored list afresh and hands the
 * manager just the difference between the two. InitControls has to bind the controls before either
 * can do its work, and each bound pointer is tested before use because a layout may lack the
 * control. The Add button follows the box's text changes, and a successful Save closes the dialog
 * through PostClose.
 */
#include "notifications/settings/KeywordNotificationSessingWnd.h"

#include <string>

#include "controls/DialogParts.h"
#include "host/INotificationSettingMgr.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "notifications/ResourceIds.h"
#include "notifications/settings/NotificationSettingsHelper.h"
#include "scheduler/SplitAtSeparator.h"
#include "win32/Win32.h"

namespace {

using namespace notifications_res;

constexpr WCHAR kKnwSeparator[] = u",";
// Text change of the keyword box.
constexpr DWORD kKnwBoxEvents = 0x80001;

// Null while there is no UI object; LoadKeywords then leaves the box as it is and Save answers 0.
INotificationSettingMgr* KnwSettings() {
  CYLPTUI* ui = GetYLPTUI();
  return ui ? ui->GetNotificationSettingMgr() : nullptr;
}

bool KnwHoldsNoCase(const std::vector<Vrel::CStringW>& list, const Vrel::CStringW& text) {
  for (const Vrel::CStringW& entry : list)
    if (entry.CompareNoCase(text) == 0) return true;
  return false;
}

ns_kavo_messager::IdList KnwIds(const std::vector<Vrel::CStringW>& list) {
  ns_kavo_messager::IdList ids;
  ids.reserve(list.size());
  for (const Vrel::CStringW& entry : list) ids.emplace_back(entry.GetString());
  return ids;
}

}  // namespace

LPCTSTR CKeywordNotificationSessingWnd::GetWindowClassName() const {
  return u"TKKeywordNotificationSettingsWndClass";
}

UINT CKeywordNotificationSessingWnd::GetSkinRes() { return kLayoutKeywordNotificationSettingsWnd; }

LRESULT CKeywordNotificationSessingWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_DESTROY) {
    // The pointers are dropped before the base class handles the message. A Save that comes later
    // finds no box and answers 0 instead of reading a destroyed control.
    m_pTitle = m_pTips = nullptr;
    m_pKeywords = nullptr;
    m_pAdd = m_pCancel = nullptr;
  }
  return CNotificationDialogFrame::HandleMessage(uMsg, wParam, lParam);
}

void CKeywordNotificationSessingWnd::InitControls() {
  const CNamedControlBinder bind(m_pm);
  bind(m_pTitle, u"lb_add_keywords_title", u"Label");
  bind(m_pTips, u"lb_add_keywords_tips", u"Label");
  bind(m_pKeywords, u"edit_keywords", u"RichEdit");
  bind(m_pAdd, u"btn_add", u"Button");
  bind(m_pCancel, u"btn_cancel", u"Button");
  if (m_pTitle) {
    m_pTitle->SetText(module_res::Text(kStringKeywordTitle));
    m_pTitle->SetTabStop(true);
  }
  if (m_pTips) {
    m_pTips->SetText(module_res::Text(kStringKeywordTips));
    m_pTips->SetTabStop(true);
  }
  if (m_pKeywords) {
    m_pKeywords->SetPromptText(module_res::Text(kStringKeywordPrompt));
    m_pKeywords->SetEventMask(kKnwBoxEvents);
    // Gives the box an accessible name that starts with the title and ": ", so a screen reader
    // says what the text is for.
    Vrel::CStringW prefix = module_res::Text(kStringKeywordTitle);
    prefix += u": ";
    if (DuiLib::CAccProxyObject* acc = m_pKeywords->GetAccProxyObject())
      acc->SetPrefixName(prefix.GetString());
  }
  if (m_pAdd) {
    m_pAdd->SetText(module_res::Text(kStringKeywordAdd));
    m_pAdd->SetEnabled(false);
  }
  if (m_pCancel) m_pCancel->SetText(module_res::Text(kStringDialogCancel));
  SetCustomAccWindowTitle(module_res::Text(kStringKeywordDialogTitle));
}

DuiLib::CControlUI* CKeywordNotificationSessingWnd::GetFocusBox() const { return m_pKeywords; }

void CKeywordNotificationSessingWnd::OnControlNotify(DuiLib::TNotifyUI& msg) {
  const DuiLib::CDuiString& type = msg.sType;
  if (type == DUI_MSGTYPE_TEXTCHANGED && m_pKeywords && msg.pSender == m_pKeywords) {
    // An edit that ends in the loaded text still leaves Add enabled; Save then finds no difference
    // and lets the dialog close.
    if (m_pAdd) m_pAdd->SetEnabled(true);
  } else if (type == DUI_MSGTYPE_CLICK) {
    if (m_pAdd && msg.pSender == m_pAdd) {
      // A Save that fails keeps the dialog open with the typed text in place, so the user can try
      // again.
      if (Save()) PostClose();
    } else if (m_pCancel && msg.pSender == m_pCancel) {
      PostClose();
    }
  }
}

void CKeywordNotificationSessingWnd::LoadKeywords() {
  INotificationSettingMgr* settings = KnwSettings();
  if (!HasWindow() || !settings) return;
  ns_kavo_messager::IdList stored;
  if (!settings->GetKeywords(stored) || stored.empty()) return;
  Vrel::CStringW joined;
  for (const std::u16string& keyword : stored) {
    // Empty entries would double the separator: "a", "", "b" must give "a,b".
    if (keyword.empty()) continue;
    if (!joined.IsEmpty()) joined += kKnwSeparator;
    joined += keyword.c_str();
  }
  if (joined.IsEmpty() || !m_pKeywords) return;
  m_pKeywords->SetText(joined.GetString());
  // Setting the text raised "textchanged", which enabled Add: nothing is edited yet.
  if (m_pAdd) m_pAdd->SetEnabled(false);
}

int CKeywordNotificationSessingWnd::Save() {
  // The difference is kept in members for the two getters. Clearing first means that an early
  // return leaves both empty, while a write the manager refuses leaves them filled.
  m_toAdd.clear();
  m_toRemove.clear();
  INotificationSettingMgr* settings = KnwSettings();
  if (!settings) return 0;
  ns_kavo_messager::IdList stored;
  // Without the stored list there is nothing to compare with: an empty one would make every typed
  // keyword look new and hide the removals.
  if (!settings->GetKeywords(stored)) return 0;
  std::vector<Vrel::CStringW> old;
  for (const std::u16string& keyword : stored)
    if (!keyword.empty()) old.emplace_back(keyword.c_str());
  if (!m_pKeywords) return 0;
  Vrel::CStringW text(m_pKeywords->GetText().GetData());
  // A carriage return must not end up inside a keyword. As a blank at the edge of a piece it goes
  // with the trim below.
  text.Replace(u'\r', u' ');
  std::vector<Vrel::CStringW> typed;
  Vrel::CStringW piece;
  // The call answers the position to go on from and 0 when no piece is left, which ends the loop.
  // Blank pieces are dropped, so "a, ,b" gives "a" and "b".
  for (int at = 0; (at = SplitAtSeparator(text, at, kKnwSeparator, piece)) != 0;) {
    piece.Trim();
    if (!piece.IsEmpty()) typed.push_back(piece);
  }
  // With "Alpha" and "Beta" stored and "alpha, Gamma, gamma" typed, "Gamma" is added and "Beta"
  // removed. "alpha" matches the stored entry, so a change of case alone is not written, and the
  // second search keeps "gamma" from being added twice.
  for (const Vrel::CStringW& keyword : typed)
    if (!KnwHoldsNoCase(old, keyword) && !KnwHoldsNoCase(m_toAdd, keyword))
      m_toAdd.push_back(keyword);
  for (const Vrel::CStringW& keyword : old)
    if (!KnwHoldsNoCase(typed, keyword) && !KnwHoldsNoCase(m_toRemove, keyword))
      m_toRemove.push_back(keyword);
  if (m_toAdd.empty() && m_toRemove.empty()) return 1;
  if (!settings->ApplyKeywordChanges({KnwIds(m_toAdd), KnwIds(m_toRemove)})) return 0;
  // Comes after the write, because the text it sends counts the keywords the manager holds at that
  // moment.
  CNotificationSettingsHelper::GetInstance()->SyncSettings();
  return 1;
}
