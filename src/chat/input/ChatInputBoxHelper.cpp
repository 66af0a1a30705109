#include "chat/input/ChatInputBoxHelper.h"

#include <new>

#include "chat/ChatMenuLook.h"
#include "chat/ChatUIManager.h"
#include "chat/input/RichEditUIEx.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ISessionHost.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ISessionService.h"
#include "controls/ControlFactory.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditOle.h"
#include "duilib/RichEditUI.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "skarn/DrawMenu.h"
#include "skarn/SystemVersion.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kInputBoxTypingOp[] = u"asyncop_userinputchanage";
// ENM_CHANGE | ENM_SELCHANGE: the box hears every change of its text and of its selection.
constexpr DWORD kInputBoxEventMask = 0x80001;
constexpr DWORD kInputBoxBackground = 0xFFFFFFFF;
constexpr int kInputBoxMenuMargin = 18;

// The kinds of the mention list's rows and the kinds of the mentions they insert.
constexpr int kAtRowEveryone = 2;
constexpr int kAtRowMember = 3;
constexpr int kAtRowChannel = 4;
constexpr int kMentionEveryone = 2;
constexpr int kMentionMember = 1;
constexpr int kMentionChannel = 3;

int g_nInputBoxHelpers = 0;
Skarn::CSafeDrawMenu* g_pInputBoxMenu = nullptr;

}  // namespace

CChatInputBoxHelper::CChatInputBoxHelper() : m_timerProc(this, &CChatInputBoxHelper::OnTimer) {}

CChatInputBoxHelper::~CChatInputBoxHelper() {
  if (m_bAttached && m_pEdit)
    m_pEdit->OnNotify -= DuiLib::MakeDelegate(this, &CChatInputBoxHelper::OnRichEditNotify);
  if (g_pInputBoxMenu && g_pInputBoxMenu->GetSink() == this) {
    if (g_pInputBoxMenu->IsMenuShown()) g_pInputBoxMenu->HideMenu();
    g_pInputBoxMenu->SetSink(nullptr);
  }
  if (m_bAttached && g_nInputBoxHelpers > 0 && --g_nInputBoxHelpers == 0 && g_pInputBoxMenu) {
    if (g_pInputBoxMenu->IsMenuShown()) g_pInputBoxMenu->HideMenu();
    g_pInputBoxMenu->Release();
    g_pInputBoxMenu = nullptr;
  }
  if (m_pPaintManager) m_pPaintManager->RemovePreMessageFilter(this);
  HideOwnFormatBar();
  // The popups still reporting to this box go with it: no choice or report reaches a freed
  // box.
  if (CYLWndContainer* container = CYLWndContainer::GetInstance()) {
    container->DestroyAtListWndFor(this);
    container->ForgetSlashCommandSink(this);
  }
  for (Vrel::CTimerID* timer : {&m_slashTimer, &m_formatBarTimer, &m_readOnlyTimer, &m_typingTimer,
                                &m_charFormatTimer, &m_attachmentScrollTimer})
    timer->Kill();
}

void CChatInputBoxHelper::Init(DuiLib::CRichEditUI* edit, ISessionEditInputHandler* handler,
                               DuiLib::CContainerUI* attachmentList) {
  if (m_bAttached || !edit || !edit->GetManager() || !handler) return;
  m_pEdit = edit;
  m_pInputHandler = handler;
  m_pAttachmentList = attachmentList;
  m_bAttached = true;
  if (++g_nInputBoxHelpers == 1 && !g_pInputBoxMenu) {
    g_pInputBoxMenu = NewChatDrawMenu(edit->GetManager()->GetPaintWindow(), nullptr, false);
    g_pInputBoxMenu->SetLeftInnerMargin(kInputBoxMenuMargin);
    g_pInputBoxMenu->SetLeftIconMargin(kInputBoxMenuMargin);
  }
  edit->SetEventMask(edit->GetEventMask() | kInputBoxEventMask);
  edit->SetRich(true);
  // The system checks spelling from Windows 8 on.
  edit->SetSpellCheck(Skarn::IsWin8OrAbove());
  edit->SetWantCtrlReturn(true);
  edit->SetBkColor(kInputBoxBackground);
  edit->OnNotify += DuiLib::MakeDelegate(this, &CChatInputBoxHelper::OnRichEditNotify);
  SetPaintManager(edit->GetManager());
}

void CChatInputBoxHelper::SetPaintManager(DuiLib::CPaintManagerUI* manager) {
  if (m_pPaintManager) m_pPaintManager->RemovePreMessageFilter(this);
  m_pPaintManager = manager;
  if (m_pPaintManager) m_pPaintManager->AddPreMessageFilter(this);
}

Skarn::CSafeDrawMenu* CChatInputBoxHelper::GetSharedMenu() { return g_pInputBoxMenu; }
int CChatInputBoxHelper::GetSharedMenuUsers() { return g_nInputBoxHelpers; }

// ---- the chat's page ----

ISessionHost* CChatInputBoxHelper::GetSessionHost() const {
  CChatUIManager* manager = GetChatUIManager();
  return manager && !m_sSessionId.IsEmpty() ? manager->GetSessionHost(m_sSessionId.GetString())
                                            : nullptr;
}

HWND CChatInputBoxHelper::GetHostWindow() const {
  ISessionHost* host = GetSessionHost();
  return host ? host->GetHostWindow() : nullptr;
}

CChatMsgController* CChatInputBoxHelper::GetMsgController() const {
  return dynamic_cast<CChatMsgController*>(GetSessionHost());
}

CChatMsgPanel* CChatInputBoxHelper::GetMsgPanel() const {
  CChatMsgController* controller = GetMsgController();
  return controller ? controller->GetPanel() : nullptr;
}

bool CChatInputBoxHelper::HasEmbeddedObjects() const {
  if (!m_pEdit) return false;
  IRichEditOle* ole = nullptr;
  m_pEdit->TxSendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole), nullptr);
  if (!ole) return false;
  const LONG count = ole->GetObjectCount();
  ole->Release();
  return count > 0;
}

// ---- the rich edit's notifications and the typing state ----

bool CChatInputBoxHelper::OnRichEditNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pEdit || msg->pSender != m_pEdit) return true;
  if (msg->sType == DUI_MSGTYPE_TEXTCHANGED) {
    if (m_pInputHandler) m_pInputHandler->OnTextChanged();
    // The handler may have let go of the edit meanwhile.
    if (!m_pEdit) return true;
    Vrel::CStringW text(m_pEdit->GetText().Take());
    text.Trim();
    if (text.IsEmpty() && !HasEmbeddedObjects()) {
      m_typingTimer.Kill();
      PostTypingState(kTypingCleared);
    } else {
      PostTypingState(kTypingNow);
      m_typingTimer.Start(kTypingPauseMs, &m_timerProc, false);
    }
  } else if (msg->sType == DUI_MSGTYPE_SELECTCHANGED) {
    if (m_pInputHandler) m_pInputHandler->OnSelectionChanged();
    long start = 0;
    long end = 0;
    m_pEdit->GetSel(start, end);
    if (start != m_nLastSelStart || end != m_nLastSelEnd)
      m_formatBarTimer.Start(kFormatBarDelayMs, &m_timerProc, false);
    m_nLastSelStart = start;
    m_nLastSelEnd = end;
  }
  return true;
}

void CChatInputBoxHelper::PostTypingState(WPARAM state) {
  CChatMsgPanel* panel = GetMsgPanel();
  DuiLib::CPaintManagerUI* manager = panel ? panel->GetManager() : nullptr;
  if (manager) manager->SendNotify(panel, kInputBoxTypingOp, state, 0, true);
}

void CChatInputBoxHelper::OnTimer(Vrel::CTimerID* timer) {
  if (!timer) return;
  timer->Kill();
  if (timer == &m_readOnlyTimer) {
    if (m_pEdit) m_pEdit->SetReadOnly(false);
  } else if (timer == &m_typingTimer) {
    if (CChatMsgController* controller = GetMsgController())
      controller->OnAsyncOperation(kInputBoxTypingOp, kTypingPaused, 0);
  } else if (timer == &m_formatBarTimer) {
    UpdateFormatBarForSelection();
  } else if (timer == &m_charFormatTimer) {
    ResetDefaultCharFormat();
  } else if (timer == &m_attachmentScrollTimer) {
    ScrollAttachmentsToEnd();
  } else if (timer == &m_slashTimer) {
    UpdateSlashCommandPopup();
  }
}

// ---- the mention lists ----

int CChatInputBoxHelper::OnMentionTriggerTyped() { return OnMentionFilter(Vrel::CStringW()); }

int CChatInputBoxHelper::OnMentionFilter(const Vrel::CStringW& filter) {
  ISessionHost* host = GetSessionHost();
  if (!host) return 0;
  host->UpdateAtList(filter.GetString(), this);
  return 1;
}

bool CChatInputBoxHelper::IsChannelListRefused() const {
  ISessionService* service = GetSessionService();
  if (!service) return false;
  // A chat with an app, or one the messenger keeps in its local group of apps' chats, has
  // no channels to mention.
  return service->IsBuddyFlagE(m_sSessionId.GetString()) ||
         service->IsBuddyBlocked(m_sSessionId.GetString());
}

int CChatInputBoxHelper::OnChannelTriggerTyped() { return OnChannelFilter(Vrel::CStringW()); }

int CChatInputBoxHelper::OnChannelFilter(const Vrel::CStringW& filter) {
  if (IsChannelListRefused()) return 0;
  ISessionHost* host = GetSessionHost();
  if (!host) return 0;
  host->ShowAtListFor(filter.GetString(), this);
  return 1;
}

// Leaving the mention takes its list down.
void CChatInputBoxHelper::SetMentionListVisible(bool visible) {
  if (visible) return;
  if (CYLWndContainer* container = CYLWndContainer::GetInstance()) container->HideAtListWnd();
}

// The member search of the session's message controller; 0 without one.
int CChatInputBoxHelper::OnCommandMemberPick(bool phoneOnly) {
  auto* page = dynamic_cast<CChatMsgController*>(GetSessionHost());
  return page ? page->ShowAtList(Vrel::CStringW(), phoneOnly, nullptr) : 0;
}

int CChatInputBoxHelper::OnCommandMemberFilter(Vrel::CStringW text, bool phoneOnly) {
  auto* page = dynamic_cast<CChatMsgController*>(GetSessionHost());
  return page ? page->ShowAtList(text, phoneOnly, nullptr) : 0;
}

void CChatInputBoxHelper::OnAtListChoose(const Vrel::CStringW& id, const Vrel::CStringW& name,
                                         int kind) {
  if (!m_pInputHandler) return;
  int mention = 0;
  if (kind == kAtRowEveryone) mention = kMentionEveryone;
  else if (kind == kAtRowMember) mention = kMentionMember;
  else if (kind == kAtRowChannel) mention = kMentionChannel;
  else return;
  m_pInputHandler->CompleteMention(id, name, mention, false);
}

// ---- files, pictures and styles ----

void CChatInputBoxHelper::OnFilePasted(const Vrel::CStringW& path) { SendFileToHost(path); }

// The panel keeps no folder for pasted pictures yet: a pasted bitmap is not saved.
void CChatInputBoxHelper::GetPictureFolder(Vrel::CStringW& folder) { folder.Empty(); }

int CChatInputBoxHelper::GetAttachmentCount() {
  return m_pAttachmentList ? m_pAttachmentList->GetCount() : -1;
}

// A pasted or dropped file, which the handler marks as coming from a file (a picture flag).
void CChatInputBoxHelper::AddAttachment(const Vrel::CStringW& path, bool fromFile) {
  AddFileItem(path, m_sSessionId, Vrel::CStringW(), Vrel::CStringW(), 0, 0, 0, fromFile ? 1 : 0);
}

// Pasted formatted text: its styles, already at their new places, join the handler's.
void CChatInputBoxHelper::OnPastedStyles(FontStyleRangeMap styles) {
  if (!m_pInputHandler) return;
  FontStyleRangeMap merged;
  m_pInputHandler->GetStyleRanges(merged);
  for (auto& [kind, ranges] : styles) {
    std::vector<FontStyleRange>& into = merged[kind];
    into.insert(into.end(), ranges.begin(), ranges.end());
  }
  m_pInputHandler->SetStyleRanges(merged);
  ApplyFontStyles(merged, false);
}

void CChatInputBoxHelper::OnFontStyleClicked(UINT style) {
  switch (style) {
    case kFontStyleBitBold: ToggleBold(); break;
    case kFontStyleBitItalic: ToggleItalic(); break;
    case kFontStyleBitStrikethrough: ToggleStrikethrough(); break;
    case kFontStyleBitBulletedList: ToggleBulletList(); break;
    default: break;
  }
}

// ---- emoji ----

void CChatInputBoxHelper::OnEmojiSelected(IEmojiItem* emoji) {
  if (!emoji || !m_pInputHandler) return;
  m_pInputHandler->InsertEmoji(emoji);
  // Holding either Ctrl key picks several emoji in a row.
  const bool ctrl = (::GetAsyncKeyState(VK_LCONTROL) & 0x8000) != 0 ||
                    (::GetAsyncKeyState(VK_RCONTROL) & 0x8000) != 0;
  if (ctrl) return;
  ShowEmojiSelectWnd(false);
  if (m_pEdit) m_pEdit->SetFocus();
}

// ---- the tiles' controls (the menu and the shortcuts: ChatInputBoxMenu.cpp) ----

// The tiles' layouts use these classes of the common controls, and the box's rich edit with
// line numbers; the box makes no others.
DuiLib::CControlUI* CChatInputBoxHelper::CreateControl(LPCTSTR pstrClass) {
  if (!pstrClass) return nullptr;
  const std::u16string_view name(pstrClass);
  for (std::u16string_view known : {u"ListEx", u"ChatImage", u"ChatImageContainer", u"D2DImage"})
    if (name == known) return CreateCommonControl(pstrClass);
  if (name == u"RichEditEx") return new (std::nothrow) CRichEditUIEx;
  return nullptr;
}
