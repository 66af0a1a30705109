/*
 * Lists second-factor methods in a popup menu and passes the picked one to the attached window's
 * event sink. Init has to come before Show, which gives up without a menu. Show stores each method
 * as its item's data, and OnMenuCommand looks it up again by command number. The owner and sink
 * belong to the window attached last.
 */
#include "account/signin/MFAAuthMethodMenuHelper.h"

#include "module/PTUIEventHandlerBase.h"
#include "win32/Win32.h"

namespace {

Skarn::tagPicResData MfaMenuPicture(const WCHAR* name, RECT corner) {
  Skarn::tagPicResData picture;
  picture.strImageName = name;
  picture.nDrawMode = 1;
  picture.rcCorner = corner;
  return picture;
}

}  // namespace

CMFAAuthMethodMenuHelper* CMFAAuthMethodMenuHelper::GetInstance() {
  static CMFAAuthMethodMenuHelper instance;
  return &instance;
}

CMFAAuthMethodMenuHelper::~CMFAAuthMethodMenuHelper() {
  if (!m_pMenu) return;
  m_pMenu->SetSink(nullptr);
  m_pMenu->Release();
  m_pMenu = nullptr;
}

void CMFAAuthMethodMenuHelper::Init(HWND owner, CPTUIEventHandlerBase* sink) {
  // The menu is made once, for the first non-null owner; later calls change just the owner and
  // sink, and Show names the window to open over.
  if (!m_pMenu && owner) {
    m_pMenu = new Skarn::CSafeDrawMenu();
    m_pMenu->InitDrawMenu(owner, this, MfaMenuPicture(u"Menu_bk_default.png", {14, 14, 14, 14}),
                          Skarn::tagPicResData(),
                          MfaMenuPicture(u"MENU_ITEM_SELECTED.PNG", {0, 4, 0, 4}),
                          MfaMenuPicture(u"Menu_seperatorbk_default.png", {0, 0, 0, 0}),
                          Skarn::tagPicResData(), 9, 13, 9, 13, TRUE);
    m_pMenu->SetMenuBkColor(0xFFFFFF);
  }
  m_hOwner = owner;
  m_pSink = sink;
}

void CMFAAuthMethodMenuHelper::Detach(CPTUIEventHandlerBase* sink) {
  // When another window has attached since, the sink differs and its owner and sink are left in
  // place.
  if (sink != m_pSink) return;
  if (m_pMenu && m_pMenu->IsMenuShown()) m_pMenu->HideMenu();
  m_pSink = nullptr;
  m_hOwner = nullptr;
}

void CMFAAuthMethodMenuHelper::Show(POINT anchor, const std::vector<Entry>& entries, HWND owner) {
  if (!m_pMenu || !owner || !::IsWindow(owner) || m_pMenu->IsMenuShown()) return;
  m_pMenu->RemoveAllMenus();
  UINT command = kFirstCommand;
  for (const Entry& entry : entries) {
    // Skipped entries leave no gap in the numbering: methods 0, 5, 7 become commands 8138 for 5
    // and 8139 for 7.
    if (entry.method == 0) continue;
    if (command > kLastCommand) break;
    m_pMenu->AddMenuItem(command++, entry.text, u"", 0, 0, FALSE, 0,
                         static_cast<UINT_PTR>(entry.method));
  }
  if (m_pMenu->GetMenuItemCount() == 0) return;
  m_pMenu->SetSink(this);
  m_pMenu->SetMenuMaxWidth(0);
  // The width is read once the items are in; at width 200, an anchor x of 500 becomes 400.
  anchor.x -= m_pMenu->GetMenuWidth() / 2;
  m_pMenu->ShowMenu(owner, anchor);
}

void CMFAAuthMethodMenuHelper::OnMenuCommand(int id) {
  if (!m_pMenu || !m_pSink || !m_hOwner || !::IsWindow(m_hOwner)) return;
  const UINT command = static_cast<UINT>(id);
  if (command < kFirstCommand || command > kLastCommand) return;
  const LPARAM method = static_cast<LPARAM>(m_pMenu->GetMenuData(command));
  LRESULT result = 0;
  m_pSink->OnUIEvent(3, command, method, &result);
}
