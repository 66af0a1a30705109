/*
 * Builds a popup menu of sign-in methods and sends the picked method's kind to the attached
 * window's event sink. Init has to run first, as it makes the menu and records the owner and sink;
 * Show does nothing before that. Show numbers the entries and stores each kind as item data, and
 * OnMenuCommand reads the kind back by command number. The single menu, owner and sink are shared,
 * so the latest Init decides who gets the pick.
 */
#include "account/signin/LoginMethodMenuHelper.h"

#include "account/ResourceIds.h"
#include "account/signin/FTEWindowEx.h"
#include "module/YLWndContainer.h"
#include "module/PTUIEventHandlerBase.h"
#include "skarn/DrawMenu.h"
#include "win32/Win32.h"

namespace {

using namespace account_res;

constexpr int kLmItemHeight = 32;
constexpr int kLmEventMenuCommand = 3;
constexpr const WCHAR* kLmIcons[] = {kImageMethodWeChat, kImageMethodQQ,     kImageMethodAlipay,
                                     kImageMethodSso,    kImageMethodGoogle, kImageMethodFacebook,
                                     kImageMethodMore};

Skarn::tagPicResData LmPicture(const WCHAR* name) {
  Skarn::tagPicResData pic;
  pic.strImageName = name ? name : u"";
  return pic;
}

}  // namespace

CLoginMethodMenuHelper* CLoginMethodMenuHelper::GetInstance() {
  static CLoginMethodMenuHelper instance;
  return &instance;
}

CLoginMethodMenuHelper::~CLoginMethodMenuHelper() {
  // The menu exists only after Init. Its sink is cleared first, so it holds no pointer to this
  // object while it is released.
  if (!m_pMenu) return;
  m_pMenu->SetSink(nullptr);
  m_pMenu->ReleaseMenu();
  m_pMenu->Release();
}

void CLoginMethodMenuHelper::Init(HWND owner, CPTUIEventHandlerBase* sink) {
  if (!m_pMenu) m_pMenu = new Skarn::CSafeDrawMenu();
  // A menu still up from an earlier window closes before the new window takes it over.
  if (m_pMenu->IsMenuShown()) m_pMenu->HideMenu();
  // Runs on every Init, not just the first, because the kept menu has to be bound to the new owner
  // window.
  m_pMenu->InitDrawMenu(owner, this, LmPicture(nullptr), LmPicture(kImageMenuBackground),
                        LmPicture(kImageMenuItemSelected), LmPicture(kImageMenuSeparator),
                        LmPicture(nullptr), 0, 0, 0, 0, TRUE);
  m_pMenu->SetMenuBkColor(0xFFFFFF);
  for (const WCHAR* icon : kLmIcons) m_pMenu->AppendIconResource(icon);
  m_hOwner = owner;
  m_pSink = sink;
}

void CLoginMethodMenuHelper::Detach(CPTUIEventHandlerBase* sink) {
  // A window closing after a newer one has called Init no longer matches, so the newer sink stays
  // attached.
  if (m_pSink != sink) return;
  m_pSink = nullptr;
  if (m_pMenu && m_pMenu->IsMenuShown()) m_pMenu->HideMenu();
}

void CLoginMethodMenuHelper::RunPostedMethod(HWND window, int kind) {
  CFTEWindowEx* signIn = CYLWndContainer::GetInstance()->GetSignInWindow();
  // The window can close or be replaced between the post and this call, so its handle is compared
  // with the current sign-in window's.
  if (!signIn || !window || signIn->GetHWND() != window || !::IsWindow(window)) return;
  signIn->StartLoginMethod(kind);
}

bool CLoginMethodMenuHelper::IsShown() const { return m_pMenu && m_pMenu->IsMenuShown(); }

void CLoginMethodMenuHelper::Show(POINT anchor, const std::vector<tagLoginMethodEntry>& entries,
                                  HWND owner) {
  if (!m_pMenu || !::IsWindow(m_hOwner) || m_pMenu->IsMenuShown()) return;
  m_pMenu->RemoveAllMenus();
  UINT command = kFirstCommand;
  for (const tagLoginMethodEntry& entry : entries) {
    // A skipped entry uses up no command: kinds 3, -1, 4 give 8132 for kind 3 and 8133 for kind 4.
    if (entry.kind == -1) continue;
    if (command > kLastCommand) break;
    m_pMenu->AddMenuItem(command, entry.label.GetString(), entry.icon.GetString(), 1, 0, FALSE,
                         kLmItemHeight, static_cast<UINT_PTR>(entry.kind));
    m_pMenu->SetMenuIcon(command, entry.icon.GetString());
    ++command;
  }
  m_pMenu->SetSink(this);
  m_pMenu->ShowMenu(owner ? owner : m_hOwner, anchor, 0, FALSE);
}

void CLoginMethodMenuHelper::OnMenuCommand(int id) {
  if (!m_pMenu || !m_pSink) return;
  const UINT command = static_cast<UINT>(id);
  if (command < kFirstCommand || command > kLastCommand) return;
  const UINT_PTR kind = m_pMenu->GetMenuData(command);
  m_pSink->OnUIEvent(kLmEventMenuCommand, command, static_cast<LPARAM>(kind), nullptr);
}
