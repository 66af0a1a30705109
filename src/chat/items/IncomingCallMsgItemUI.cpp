#include "chat/items/IncomingCallMsgItemUI.h"

#include "chat/ResourceIds.h"
#include "chat/items/MediaRowParts.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/IMessageContextMenuSink.h"
#include "controls/DebugLine.h"
#include "duilib/ButtonUI.h"
#include "duilib/ContainerUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "module/ModuleAccessors.h"

namespace {

constexpr int kCallTypeOutgoing = 55;
constexpr int kCallTypeMissed = 50;

int CallOuterWidth(DuiLib::CControlUI* control) {
  const RECT padding = control->GetPadding();
  return control->GetFixedWidth() + padding.left + padding.right;
}

}  // namespace

Vrel::CStringW CallRecordIcon(int type) {
  const WCHAR* name = type == kCallTypeOutgoing ? chat_res::kImageCallOutgoing
                      : type == kCallTypeMissed ? chat_res::kImageCallMissed
                                                : chat_res::kImageCallIncoming;
  Vrel::CStringW icon;
  icon.Format(u"res='%s' restype='TKIMGRES'", name);
  return icon;
}

CIncomingCallMsgItemUI::CIncomingCallMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                               DuiLib::IDialogBuilderCallback* callback)
    : CMessageItemWithHeaderAndAvatar(pManager, callback) {
  CRowBuilderCallback builderCallback(callback);
  DuiLib::CDialogBuilder builder;
  m_pBody = builder.Create(DuiLib::STRINGorID(chat_res::kLayoutCallMsgItem), u"xml",
                           &builderCallback, pManager);
  if (m_pBody) SetBodyControl(m_pBody);
  else WriteDebugLine(u"CIncomingCallMsgItemUI", u"the call record's layout is missing");
  BindControls();
}

CIncomingCallMsgItemUI::~CIncomingCallMsgItemUI() = default;

void CIncomingCallMsgItemUI::BindControls() {
  if (!m_pBody) return;
  m_pCallMsg = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_msg");
  m_pCallInfo = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_call_info");
  m_pImage = FindInMediaBody<DuiLib::CLabelUI>(m_pBody, u"lb_image");
  m_pMsgText = FindInMediaBody<DuiLib::CLabelUI>(m_pBody, u"lb_msgtext");
}

void CIncomingCallMsgItemUI::DoInit() {
  const bool first = !IsInitialised();
  CMessageItemWithHeaderAndAvatar::DoInit();
  if (!first) return;
  // The info box stands where the row's one-line summary would.
  if (DuiLib::CControlUI* line = FindSubControl(u"lb_item_line")) line->SetVisible(false);
}

void CIncomingCallMsgItemUI::DoEvent(DuiLib::TEventUI& event) {
  // A call record takes no part in the list's drag selection: the list element's own
  // handling only.
  DuiLib::CListContainerElementUI::DoEvent(event);
}

void CIncomingCallMsgItemUI::SetCallType(int type) {
  m_callType = type;
  m_callIcon = CallRecordIcon(type);
  if (m_pImage) m_pImage->SetBkImage(m_callIcon.GetString());
}

void CIncomingCallMsgItemUI::SetText(LPCTSTR text) {
  m_callText = text ? text : u"";
  if (m_pMsgText) m_pMsgText->SetText(m_callText.GetString());
  RefreshLine();
}

void CIncomingCallMsgItemUI::SetSenderJid(const Vrel::CStringW& jid) {
  CMessageItemWithHeaderAndAvatar::SetSenderJid(jid);
  CChatSessionService* service = GetChatSessionService();
  auto* name = dynamic_cast<DuiLib::CButtonUI*>(m_pLbSendername);
  if (service && name) name->SetHandCursor(jid != service->GetMyJid());
}

Vrel::CStringW CIncomingCallMsgItemUI::GetDisplayText() const {
  return CMessageItemWithHeaderAndAvatar::GetDisplayText();
}

Vrel::CStringW CIncomingCallMsgItemUI::GetLineSummary() const {
  return m_callText.IsEmpty() ? CMessageItemWithHeaderAndAvatar::GetLineSummary() : m_callText;
}

DuiLib::CDuiString CIncomingCallMsgItemUI::GetText() const {
  if (!m_pMsgText || !m_pLbMsgtime) return DuiLib::CDuiString();
  Vrel::CStringW text(m_pMsgText->GetText().GetData());
  text += Vrel::CStringW(m_pLbMsgtime->GetText().GetData());
  text += u"\r\n";
  m_accText = text;
  return DuiLib::CDuiString(text.GetString());
}

DuiLib::CDuiString CIncomingCallMsgItemUI::GetAccDisplayName() const {
  GetText();
  return DuiLib::CDuiString(m_accText.GetString());
}

void CIncomingCallMsgItemUI::RunContentCommand(int command) {
  IMessageContextMenuSink* sink = GetContextMenuSink();
  if (!sink || !sink->ResetContextMenu()) return;
  sink->ShowContextMenu(GetSessionId(), m_messageId, kCallMenuKind, this, Vrel::CStringW(), command,
                        this, 0, POINT{-1, -1});
}

int CIncomingCallMsgItemUI::QueryContentCommand(int command) {
  IMessageContextMenuSink* sink = GetContextMenuSink();
  if (!sink) return 0;
  return sink->CountContextMenuItems(GetSessionId(), m_messageId, kCallMenuKind, this,
                                     Vrel::CStringW(), command);
}

void CIncomingCallMsgItemUI::HoverItem(bool hovered) {
  CMessageItemWithHeaderAndAvatar::HoverItem(hovered);
  if (hovered == m_callHovered) return;
  m_callHovered = hovered;
  IMessageContextMenuSink* sink = GetContextMenuSink();
  if (!sink) return;
  if (hovered) sink->ShowHoverOptions(this);
  else sink->HideHoverOptions(this);
}

void CIncomingCallMsgItemUI::GetContentSize(std::pair<int, int>& size) const {
  if (m_pMsgText && m_pCallInfo && m_pImage) {
    const int width = CallOuterWidth(m_pImage) + CallOuterWidth(m_pMsgText) + kCallInfoExtraWidth;
    if (m_pCallInfo->GetFixedWidth() != width) m_pCallInfo->SetFixedWidth(width);
  }
  size = {0, ToPixel(kCallBodyHeight)};
}
