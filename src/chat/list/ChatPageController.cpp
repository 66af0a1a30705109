#include "chat/list/ChatPageController.h"

#include <algorithm>

#include "duilib/UIlib.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/ShellLaunch.h"

namespace {

bool IsChatPageClass(LPCTSTR pstrClass, const WCHAR* name) {
  return pstrClass && DuiLib::CompareNoCase(pstrClass, name) == 0;
}

}  // namespace

CChatPageController::CChatPageController(CPTUIControllerBase* owner)
    : CPTUIPageController(owner, kControllerId) {}

CPTUIViewBase* CChatPageController::CreateView(DuiLib::CPaintManagerUI* pManager) {
  if (!m_pPaintManager) m_pPaintManager = pManager;
  return CPTUIPageController::CreateView(m_pPaintManager);
}

CChatPagePanel* CChatPageController::MakePanel(DuiLib::CPaintManagerUI* pManager) {
  return new (std::nothrow) CChatPagePanel(pManager, this);
}

DuiLib::CControlUI* CChatPageController::CreateControlEx(LPCTSTR pstrClass,
                                                         DuiLib::CPaintManagerUI* pManager) {
  if (IsChatPageClass(pstrClass, u"ChatPanelList"))
    return m_pPaintManager ? new (std::nothrow) DuiLib::CContainerUI : nullptr;
  return CPTUIPageController::CreateControlEx(pstrClass, pManager);
}

void CChatPageController::OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) {
  if (code == 1) OnViewDestroyed();
  CPTUIPageController::OnUIEvent(code, value1, value2, result);
  if (code != 0 || !m_pPanel) return;
  m_pPanel->InitControls();
  CMainFrameDataModel* frame = GetMainFrameDataModel();
  m_pPanel->SetLandscapeMode(frame && frame->IsLandscapeMode() != 0);
}

void CChatPageController::OnViewDestroyed() {
  m_pages.clear();
  m_shownSessionId.Empty();
  m_pPanel = nullptr;
  // The manager belongs to the window whose tree held the panel and may go with it; the
  // next panel lives on the manager its CreateView brings.
  m_pPaintManager = nullptr;
}

void CChatPageController::OnAsyncShellExecute(const DuiLib::CDuiString& type,
                                              const Vrel::CStringW* text, int kind) {
  if (!GetSessionService() || type != u"asyncop_shellexecute" || !text) return;
  HWND hwnd = m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr;
  switch (kind) {
    case 0:
      OpenWithShell(kShellOpenFile, hwnd, nullptr, text->GetString(), nullptr, nullptr,
                    SW_SHOWNORMAL);
      break;
    case 1: {
      // The text is one path: quoted whole, its blanks and anything that reads like a switch
      // stay inside the one argument. A quote of its own could end that argument early, and
      // no path holds one.
      if (text->Find(u'"') >= 0) return;
      Vrel::CStringW parameters;
      parameters.Format(u"\"%s\"", text->GetString());
      OpenWithShell(kShellOpenProgramWithFile, hwnd, u"open", u"Explorer.exe",
                    parameters.GetString(), nullptr, SW_SHOWDEFAULT);
      break;
    }
    case 2:
      OpenWithShell(kShellOpenWebLink, hwnd, nullptr, text->GetString(), nullptr, nullptr,
                    SW_SHOWNORMAL);
      break;
    default: break;
  }
}

void CChatPageController::UpdateFirstUseTip() {}

void CChatPageController::UpdateCategoryTip() {}

ISessionHost* CChatPageController::GetSessionHost(const WCHAR* sessionId) {
  SessionPage* page = FindSessionPage(sessionId);
  return page ? page->host : nullptr;
}

ISessionHost* CChatPageController::GetCurrentSessionHost() {
  return m_shownSessionId.IsEmpty() ? nullptr : GetSessionHost(m_shownSessionId);
}

void CChatPageController::GetOpenSessionIds(std::vector<Vrel::CStringW>& ids) {
  for (const SessionPage& page : m_pages)
    if (!page.sessionId.IsEmpty()) ids.push_back(page.sessionId);
}

CChatPageController::SessionPage* CChatPageController::FindSessionPage(const WCHAR* sessionId) {
  if (!sessionId) return nullptr;
  auto it = std::find_if(m_pages.begin(), m_pages.end(),
                         [&](const SessionPage& page) { return page.sessionId == sessionId; });
  return it == m_pages.end() ? nullptr : &*it;
}

ISessionHost* CChatPageController::ShowSessionPage(const WCHAR* sessionId) {
  SessionPage* page = FindSessionPage(sessionId);
  if (!page) return nullptr;
  m_shownSessionId = page->sessionId;
  return page->host;
}

bool CChatPageController::CloseSessionPage(const WCHAR* sessionId) {
  if (m_pPanel && sessionId) m_pPanel->EraseWarnings(sessionId);
  auto it = std::find_if(m_pages.begin(), m_pages.end(), [&](const SessionPage& page) {
    return sessionId && page.sessionId == sessionId;
  });
  if (it == m_pages.end()) return false;
  if (it->sessionId == m_shownSessionId) m_shownSessionId.Empty();
  m_pages.erase(it);
  return true;
}

void CChatPageController::CloseAllPages() {
  m_pages.clear();
  m_shownSessionId.Empty();
  if (m_pPanel) m_pPanel->ClearWarnings();
}
