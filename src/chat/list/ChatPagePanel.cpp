/*
 * Keeps the chat tab's session pages and its warning bar in step with the window. InitControls
 * finds the layout's controls by name, and until it has run the control pointers are null and
 * pages are not taken in. Warnings wait in m_warnings; GetCurrentWarningId picks the one to show,
 * ShowWarning fills the bar and starts its timer, and the timer or the close button removes it and
 * brings up the next. Size, move and layout events end in LayoutWarningBar, which places the bar
 * and fits its text. Shell requests leave through posted notifications and come back in Notify.
 */
#include "chat/list/ChatPagePanel.h"

#include <algorithm>
#include <climits>

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/list/ChatPageController.h"
#include "controls/ControlBinding.h"
#include "duilib/UIlib.h"
#include "controls/DebugLine.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kChatPageAsyncPrefix[] = u"asyncop_";
constexpr WCHAR kChatPageShellExecute[] = u"asyncop_shellexecute";
constexpr WCHAR kChatPageBarrierLink[] = u"Information Barriers";
// Logical distances of the warning bar from the page area's edges.
constexpr int kChatPageBarLeft = 10;
constexpr int kChatPageBarTop = 48;
constexpr int kChatPageBarRight = 10;
constexpr int kChatPageListWidth = 240;

void LogChatPagePanel(const char16_t* what) { WriteDebugLine(u"CChatPagePanel", what); }

// Without a chat manager the id is empty, and then just the warnings meant for every session fit.
Vrel::CStringW ChatPageCurrentSessionId() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  return chat ? chat->GetCurrentSessionId() : Vrel::CStringW();
}

}  // namespace

CChatPagePanel::CChatPagePanel(DuiLib::CPaintManagerUI* pManager,
                               DuiLib::IDialogBuilderCallback* callback)
    : m_pPaintManager(pManager) {
  DuiLib::CDialogBuilder builder;
  // Passing this as the parent puts the built controls inside the panel. A failed build is logged
  // and nothing more: the control pointers then stay null, which the methods test for.
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutChatPagePanel), u"XML", callback,
                      pManager, this))
    LogChatPagePanel(u"the tab's layout is not built; the tab stays empty");
  if (m_pPaintManager) m_pPaintManager->AddMessageFilter(this);
}

CChatPagePanel::~CChatPagePanel() {
  // The container does not destroy pages that were merely attached, so they are deleted here.
  // Detaching comes first, otherwise the container would keep a pointer to a deleted child.
  for (DuiLib::CControlUI* view : m_attachedPages) {
    if (m_pPageContainer) m_pPageContainer->DetachControl(view);
    delete view;
  }
  // The controls and the paint manager hold pointers to this panel; they are taken back so that no
  // event, notification or window message reaches it after its destruction.
  SubscribeControls(false);
  if (m_pPaintManager) {
    m_pPaintManager->RemoveNotifier(this);
    m_pPaintManager->RemoveMessageFilter(this);
  }
}

LPCTSTR CChatPagePanel::GetClass() const { return u"ChatPagePanel"; }

void CChatPagePanel::DoInit() {
  CPTUIPagePanel::DoInit();
  if (m_pPaintManager) m_pPaintManager->AddNotifier(this);
}

void CChatPagePanel::SetPos(RECT rc, bool needInvalidate) {
  CPTUIPagePanel::SetPos(rc, needInvalidate);
  // The bar floats in the layout, which would put it back at its layout place on every
  // pass; placed last, it keeps the place the pages give it.
  LayoutWarningBar();
}

void CChatPagePanel::InitControls() {
  // Has to come before the lookups below: once the pointers are replaced, the controls bound
  // earlier could no longer be unhooked and would keep delegates to this panel. On the first call
  // the pointers are null and it changes nothing of theirs.
  SubscribeControls(false);
  m_pListArea = FindSubControl(u"chat_panel_list");
  m_pPageContainer = ControlOfKind<DuiLib::CContainerUI>(
      FindSubControl(u"containerui_chat_panel_msg"), u"Container");
  m_pStartChatLabel =
      ControlOfKind<DuiLib::CLabelUI>(FindSubControl(u"lb_indicate_start_chat"), u"Label");
  m_pStartChatArea = FindSubControl(u"vertical_start_chat");
  m_pStartChatPicture = FindSubControl(u"pic_indicate_start_chat");
  m_pWarningBar = FindSubControl(u"warning_panel");
  m_pWarningIcon = FindSubControl(u"warning_panel_icon_warning");
  m_pWarningMessage =
      ControlOfKind<DuiLib::CLabelUI>(FindSubControl(u"warning_panel_message"), u"Label");
  m_pWarningClose = FindSubControl(u"warning_panel_btn_close");
  if (!m_pPageContainer) LogChatPagePanel(u"no page container; pages are not shown");
  if (!m_pWarningBar || !m_pWarningMessage)
    LogChatPagePanel(u"no warning bar; warnings stay queued");
  SubscribeControls(true);
  if (m_pStartChatLabel) m_pStartChatLabel->SetText(module_res::Text(chat_res::kStringStartChat));
  // With no warning current, as with an empty queue or before landscape mode is set, this removes
  // nothing and just hides the bar.
  DismissCurrentWarning(false);
}

// Adds or removes the same delegates through one path, so the two lists cannot drift apart.
// Removal works with freshly made delegates because DuiLib compares them by object and method, not
// by address.
void CChatPagePanel::SubscribeControls(bool subscribe) {
  auto hook = [subscribe](DuiLib::CEventSource& source, const DuiLib::CDelegateBase& d) {
    if (subscribe) source += d;
    else source -= d;
  };
  const auto area = DuiLib::MakeDelegate(this, &CChatPagePanel::OnAreaChanged);
  const auto warning = DuiLib::MakeDelegate(this, &CChatPagePanel::OnWarningNotify);
  if (m_pListArea) {
    hook(m_pListArea->OnSize, area);
    hook(m_pListArea->OnEvent, area);
  }
  if (m_pPageContainer) hook(m_pPageContainer->OnSize, area);
  if (m_pWarningMessage) hook(m_pWarningMessage->OnNotify, warning);
  if (m_pWarningClose) hook(m_pWarningClose->OnNotify, warning);
  // The panel's own notifications are needed too: the warning timer is set on the panel, so its
  // ticks arrive with the panel as sender.
  hook(OnNotify, warning);
}

// ---- Pages ----

void CChatPagePanel::SetStartChatVisible(bool visible) {
  if (m_pStartChatArea) m_pStartChatArea->SetVisible(visible);
  if (m_pStartChatPicture) m_pStartChatPicture->SetVisible(visible);
  if (m_pStartChatLabel) m_pStartChatLabel->SetVisible(visible);
}

// A view that is not owned is recorded in m_attachedPages only if attaching succeeded. That set,
// not the flag given later to RemovePageView, tells how the view is held.
void CChatPagePanel::AddPageView(DuiLib::CControlUI* view, bool owned) {
  if (!m_pPageContainer || !view) return;
  if (owned) m_pPageContainer->Add(view);
  else if (m_pPageContainer->AttachControl(view)) m_attachedPages.insert(view);
  SetStartChatVisible(false);
}

void CChatPagePanel::RemovePageView(DuiLib::CControlUI* view, bool owned) {
  if (!m_pPageContainer || !view) return;
  // With delayed destruction off, a removed page is destroyed at once instead of being left to the
  // paint manager for later.
  m_pPageContainer->SetDelayedDestroy(false);
  // For an attached view the container gives up its pointer first, and the view is deleted here if
  // the caller asks for it as owned. A view added as owned goes through Remove, which destroys it.
  // One that is not owned is detached and stays with the caller.
  if (m_attachedPages.erase(view) != 0) {
    if (m_pPageContainer->DetachControl(view) && owned) delete view;
  } else if (owned) {
    m_pPageContainer->Remove(view);
  } else {
    m_pPageContainer->DetachControl(view);
  }
  // The placeholder is the container's one item that is no page.
  if (m_pPageContainer->GetCount() == 1) SetStartChatVisible(true);
}

// Covers every item of the container, the placeholder's included, so the caller has to make the
// wanted page visible afterwards.
void CChatPagePanel::HideAllPages() {
  if (!m_pPageContainer) return;
  for (int i = 0; i < m_pPageContainer->GetCount(); ++i)
    m_pPageContainer->GetItemAt(i)->SetVisible(false);
}

void CChatPagePanel::SetLandscapeMode(bool landscape) {
  // Set before ShowCurrentWarning, which reads it through GetCurrentWarningId. Portrait mode hides
  // the bar but keeps the queue; on return to landscape the warning shows again with its full
  // display time.
  m_landscape = landscape;
  ShowCurrentWarning();
  if (!m_pListArea) return;
  if (landscape) {
    m_pListArea->SetFixedWidth(kChatPageListWidth, false);
    m_pListArea->SetAttribute(u"sepwidth", u"3");
    m_pListArea->SetAttribute(u"sepimm", u"true");
  } else {
    // In DuiLib a width of 0 means no fixed width, so the list stretches over the space that the
    // hidden page container leaves.
    m_pListArea->SetAttribute(u"width", u"0");
    m_pListArea->SetAttribute(u"sepwidth", u"0");
    m_pListArea->SetAttribute(u"sepimm", u"false");
  }
  if (m_pPageContainer) m_pPageContainer->SetVisible(landscape);
}

bool CChatPagePanel::IsShownOnScreen() const {
  HWND hwnd = m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr;
  return hwnd && ::IsWindow(hwnd) && !m_hidden && !::IsIconic(hwnd);
}

// ---- Warnings ----

int CChatPagePanel::GetCurrentWarningId() const {
  // 0 can stand for no warning because ids start at 1 and wrap back to 1.
  if (!m_landscape || m_warnings.empty()) return 0;
  const Vrel::CStringW current = ChatPageCurrentSessionId();
  // The first fit in queue order wins. With warning 4 for session A and warning 5 for every
  // session, session B shows 5 while 4 waits until A is the current one.
  for (const WarningRecord& w : m_warnings)
    if (w.sessionId.IsEmpty() || w.sessionId == current) return w.id;
  return 0;
}

const CChatPagePanel::WarningRecord* CChatPagePanel::FindWarning(int id) const {
  auto it = std::find_if(m_warnings.begin(), m_warnings.end(),
                         [id](const WarningRecord& w) { return w.id == id; });
  return it == m_warnings.end() ? nullptr : &*it;
}

int CChatPagePanel::AddWarning(const Vrel::CStringW& text, const Vrel::CStringW& sessionId) {
  // While the information barrier warning is queued, no further warning is taken in, whatever its
  // text or session, and the caller gets 0.
  const Vrel::CStringW barrier = module_res::Text(chat_res::kStringInformationBarrierWarning);
  for (const WarningRecord& w : m_warnings)
    if (w.text.CompareNoCase(barrier) == 0) return 0;
  // Comparing the current id before and after tells whether the new entry is the one to show. If
  // another warning is on display, it stays there with its timer running, and the new one waits
  // its turn.
  const int before = GetCurrentWarningId();
  // A counter, not the queue's length: after a dismissal the length hands out an id still
  // queued, and the close button would then name another warning.
  m_lastWarningId = m_lastWarningId == INT_MAX ? 1 : m_lastWarningId + 1;
  WarningRecord warning;
  warning.text = text;
  warning.sessionId = sessionId;
  warning.id = m_lastWarningId;
  m_warnings.push_back(warning);
  const int now = GetCurrentWarningId();
  if (now != before) {
    if (const WarningRecord* current = FindWarning(now)) ShowWarning(*current);
  }
  return warning.id;
}

void CChatPagePanel::ShowWarning(const WarningRecord& warning) {
  if (!m_pWarningBar || !m_pWarningMessage) return;
  // The bar must be visible before LayoutWarningBar runs, as that returns at once for a hidden
  // bar, and the text must be set before it is measured.
  m_pWarningBar->SetVisible(true);
  m_pWarningMessage->SetVisible(true);
  if (m_pWarningClose && m_pWarningIcon) {
    m_pWarningClose->SetVisible(true);
    m_pWarningIcon->SetVisible(true);
  }
  m_pWarningMessage->SetText(warning.text);
  LayoutWarningBar();
  if (m_pPaintManager && warning.displayMs > 0)
    m_pPaintManager->SetTimer(this, kWarningTimerId, static_cast<UINT>(warning.displayMs));
}

void CChatPagePanel::HideWarningBar() {
  if (m_pWarningBar) m_pWarningBar->SetVisible(false);
  if (m_pWarningMessage) m_pWarningMessage->SetVisible(false);
  if (m_pWarningClose) m_pWarningClose->SetVisible(false);
  if (m_pWarningIcon) m_pWarningIcon->SetVisible(false);
}

void CChatPagePanel::ShowCurrentWarning() {
  // Stops the timer of the warning shown before; left running, it would dismiss its successor too
  // early.
  if (m_pPaintManager) m_pPaintManager->KillTimer(this, kWarningTimerId);
  if (const WarningRecord* current = FindWarning(GetCurrentWarningId())) ShowWarning(*current);
  else HideWarningBar();
}

void CChatPagePanel::DismissCurrentWarning(bool clicked) {
  // The current warning is worked out again at this moment, so a dismissal acts on the warning
  // that fits the session now. With id 0 nothing is erased and the bar is merely refreshed.
  const int id = GetCurrentWarningId();
  auto it = std::find_if(m_warnings.begin(), m_warnings.end(),
                         [id](const WarningRecord& w) { return w.id == id; });
  if (id != 0 && it != m_warnings.end()) {
    m_warnings.erase(it);
    // Sent after the entry is erased, so a listener that looks at the queue no longer finds it. A
    // warning that times out goes without this notice.
    if (clicked) SendHub<kNotifyChatWarningClosed>(id, 0);
  }
  ShowCurrentWarning();
}

void CChatPagePanel::EraseWarnings(const Vrel::CStringW& sessionId) {
  // An empty id marks warnings for every session; without this check the call would erase those.
  if (sessionId.IsEmpty()) return;
  const int before = GetCurrentWarningId();
  std::erase_if(m_warnings, [&](const WarningRecord& w) { return w.sessionId == sessionId; });
  // The bar is touched only if the current warning was among the erased ones, so a warning that
  // stays keeps its running timer.
  if (GetCurrentWarningId() != before) ShowCurrentWarning();
}

void CChatPagePanel::ClearWarnings() {
  m_warnings.clear();
  ShowCurrentWarning();
}

bool CChatPagePanel::OnWarningNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pPaintManager) return true;
  // The extra null test matters: a notification without a sender would otherwise equal a close
  // button that was not found. True is returned in each case so that the other delegates of the
  // event still run.
  if (msg->sType == DUI_MSGTYPE_CLICK && msg->pSender == m_pWarningClose && m_pWarningClose)
    DismissCurrentWarning(true);
  else if (msg->sType == DUI_MSGTYPE_TIMER && msg->pSender == this &&
           msg->wParam == kWarningTimerId)
    DismissCurrentWarning(false);
  else if (msg->sType == DUI_MSGTYPE_LINK && msg->pSender == m_pWarningMessage && m_pWarningMessage)
    OnWarningLink(*msg);
  return true;
}

void CChatPagePanel::OnWarningLink(DuiLib::TNotifyUI& msg) {
  const DuiLib::CDuiString link =
      m_pWarningMessage->GetLinkContent(static_cast<int>(static_cast<INT_PTR>(msg.wParam)));
  if (DuiLib::CompareNoCase(link.View(), kChatPageBarrierLink) != 0) return;
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return;
  const WCHAR* address = app->GetWebAddress(chat_res::kWebAddressInformationBarriers);
  PostShellRequest(address ? address : u"", 2);
}

// ---- Deferred work ----

bool CChatPagePanel::PostShellRequest(const Vrel::CStringW& text, int kind) {
  if (!m_pPaintManager) return false;
  // The posted message carries the string's address. Each string has its own allocation, so the
  // address holds even when the vector grows and moves its elements.
  m_shellTexts.push_back(std::make_unique<Vrel::CStringW>(text));
  m_pPaintManager->SendNotify(nullptr, kChatPageShellExecute,
                              reinterpret_cast<WPARAM>(m_shellTexts.back().get()),
                              static_cast<LPARAM>(kind), true);
  return true;
}

void CChatPagePanel::Notify(DuiLib::TNotifyUI& msg) {
  if (msg.sType.View().starts_with(kChatPageAsyncPrefix)) OnAsyncOperation(msg);
}

void CChatPagePanel::OnAsyncOperation(DuiLib::TNotifyUI& msg) {
  // Every listener of the window hears these: the text is taken only when this panel
  // posted it, so a request of another view is neither run twice nor freed by both.
  std::unique_ptr<Vrel::CStringW> text;
  if (msg.sType == kChatPageShellExecute) {
    // The pointer in wParam is compared as a number and not followed until it is found among the
    // held texts.
    auto it = std::find_if(m_shellTexts.begin(), m_shellTexts.end(),
                           [&](const std::unique_ptr<Vrel::CStringW>& held) {
                             return reinterpret_cast<WPARAM>(held.get()) == msg.wParam;
                           });
    if (it == m_shellTexts.end()) return;
    // Taken out of the vector before the controller is called: the text lives until this method
    // returns, and a handler that posts another request may change the vector freely. For other
    // asyncop_ types the text passed on is null.
    text = std::move(*it);
    m_shellTexts.erase(it);
  }
  if (auto* pages = dynamic_cast<CChatPageController*>(GetController()))
    pages->OnAsyncShellExecute(msg.sType, text.get(), static_cast<int>(msg.lParam));
}

// ---- Layout of the bar ----

void CChatPagePanel::UpdateTips() {
  if (auto* pages = dynamic_cast<CChatPageController*>(GetController())) {
    pages->UpdateFirstUseTip();
    pages->UpdateCategoryTip();
  }
}

bool CChatPagePanel::OnAreaChanged(void*) {
  LayoutWarningBar();
  UpdateTips();
  return true;
}

void CChatPagePanel::OnSubControlLayoutChanged() { LayoutWarningBar(); }

LRESULT CChatPagePanel::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool&) {
  switch (uMsg) {
    case WM_MOVE:
      LayoutWarningBar();
      UpdateTips();
      break;
    case WM_SHOWWINDOW:
      // WM_SHOWWINDOW carries 0 in wParam when the window is being hidden. IsShownOnScreen reads
      // this flag.
      m_hidden = wParam == 0;
      if (!m_hidden) UpdateTips();
      break;
    default: break;
  }
  // The handled flag is left alone, so the window still processes both messages itself.
  return 0;
}

void CChatPagePanel::LayoutWarningBar() {
  if (!m_pWarningBar || !m_pWarningClose || !m_pWarningIcon || !m_pWarningMessage ||
      !m_pPageContainer || !m_pWarningBar->IsVisible())
    return;
  const RECT page = m_pPageContainer->GetPos();
  const int minHeight = ToPixel(m_pWarningMessage->GetMinHeight());
  // The distances are logical and are scaled to pixels. At 100% a page area from 240 to 1000 with
  // its top at 0 gives a bar from 250 to 990 with its top at 48.
  RECT bar = {DuiLib::AddSat(page.left, ToPixel(kChatPageBarLeft)),
              DuiLib::AddSat(page.top, ToPixel(kChatPageBarTop)),
              DuiLib::SubSat(page.right, ToPixel(kChatPageBarRight)), 0};
  bar.bottom = DuiLib::AddSat(bar.top, minHeight);
  m_pWarningBar->SetPos(bar, true);
  FitWarningMessage(bar);
}

void CChatPagePanel::FitWarningMessage(RECT bar) {
  if (DuiLib::RectHeight(bar) <= 0 && m_pWarningMessage->GetFixedWidth() <= 0) return;
  const RECT margins = m_pWarningMessage->GetTextPadding(true);
  const RECT closePadding = ToPixel(m_pWarningClose->GetPadding());
  const RECT iconPadding = ToPixel(m_pWarningIcon->GetPadding());
  // The text gets what the icon, the close button and their paddings leave. For a bar 740 wide,
  // both controls 16 wide and all four paddings 4, that is 740 - 32 - 16 + 1 = 693, less the right
  // margin. The sum is done in 64 bits so that it cannot overflow before SubSat clamps it.
  RECT box = {
      margins.left, 0,
      DuiLib::SubSat(int64_t{DuiLib::RectWidth(bar)} - m_pWarningClose->GetFixedWidth(true) -
                         m_pWarningIcon->GetFixedWidth(true) - closePadding.left -
                         closePadding.right - iconPadding.left - iconPadding.right + 1,
                     margins.right),
      9999};
  HDC dc = m_pPaintManager ? m_pPaintManager->GetPaintDC() : nullptr;
  if (!dc) return;
  // DT_CALCRECT makes the calls below measure instead of draw: they shrink or grow the box to the
  // text, and the sizes after them are read from it.
  const UINT style = m_pWarningMessage->GetTextStyle() | DT_CALCRECT;
  const DuiLib::CDuiString text = m_pWarningMessage->GetText();
  if (m_pWarningMessage->IsShowHtml()) {
    DuiLib::CRenderEngine::DrawHtmlText(dc, m_pPaintManager, box, text,
                                        m_pWarningMessage->GetTextColor(), nullptr, nullptr,
                                        nullptr, m_pWarningMessage->GetFont(), style);
  } else {
    DuiLib::CRenderEngine::DrawText(dc, m_pPaintManager, box, text,
                                    m_pWarningMessage->GetTextColor(), m_pWarningMessage->GetFont(),
                                    style);
  }
  const int minHeight = ToPixel(m_pWarningMessage->GetMinHeight());
  const int width = DuiLib::RectWidth(box) + margins.left + margins.right;
  const int height =
      std::max(minHeight, DuiLib::RectHeight(box) + int{margins.top} + int{margins.bottom});
  // Set only when changed: each setting asks for a new layout pass, which places the bar
  // again and would otherwise never settle.
  if (m_pWarningMessage->GetMaxWidth() != ToLogic(width))
    m_pWarningMessage->SetMaxWidth(ToLogic(width));
  if (m_pWarningMessage->GetFixedHeight(true) != height)
    m_pWarningMessage->SetFixedHeight(height, true);
  if (height == DuiLib::RectHeight(bar)) return;
  // Half the bottom margin is added below the text. With a minimum of 30, a text height of 40 and
  // margins of 4, height is 48 and the bar becomes 50 high.
  bar.bottom = DuiLib::AddSat(bar.top, std::max(minHeight, height + margins.bottom / 2));
  m_pWarningBar->SetPos(bar, true);
}
