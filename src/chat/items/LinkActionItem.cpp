#include "chat/items/LinkActionItem.h"

#include "chat/ResourceIds.h"
#include "controls/DebugLine.h"
#include "duilib/DialogBuilder.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "module/ResourceText.h"

namespace {

// The row's inset beside and around its label.
constexpr int kLinkRowSideRoom = 48;
constexpr int kLinkRowVerticalRoom = 8;
constexpr const char16_t* kLinkRowLineBreak = u"\r\n";

}  // namespace

CLinkActionItem::CLinkActionItem(DuiLib::CPaintManagerUI* pManager,
                                 DuiLib::IDialogBuilderCallback* callback,
                                 ILinkActionItemSink* sink)
    : m_pPaintManager(pManager), m_pSink(sink) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutLinkActionItem), u"XML", callback,
                      pManager, this))
    WriteDebugLine(u"CLinkActionItem", u"the link line's layout is missing; it shows its text");
  FindLink();
  OnSize += DuiLib::MakeDelegate(this, &CLinkActionItem::OnRowSize);
}

CLinkActionItem::~CLinkActionItem() {
  if (m_pLink) m_pLink->OnEvent -= DuiLib::MakeDelegate(this, &CLinkActionItem::OnLinkEvent);
  OnSize -= DuiLib::MakeDelegate(this, &CLinkActionItem::OnRowSize);
  if (m_pListeningTo) m_pListeningTo->RemoveNotifier(this);
}

void CLinkActionItem::FindLink() {
  if (m_pLink) return;
  m_pLink = FindSubControl(u"lb_systemlink");
  if (m_pLink) m_pLink->OnEvent += DuiLib::MakeDelegate(this, &CLinkActionItem::OnLinkEvent);
}

void CLinkActionItem::DoInit() {
  CMessageItemBase::DoInit();
  FindLink();
}

void CLinkActionItem::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                                 bool init) {
  CMessageItemBase::SetManager(manager, parent, init);
  if (manager == m_pListeningTo) return;
  if (m_pListeningTo) m_pListeningTo->RemoveNotifier(this);
  m_pListeningTo = manager;
  // Only its link's click concerns the row (Notify).
  if (m_pListeningTo) m_pListeningTo->AddNotifierFor(this, DUI_MSGTYPE_LINK);
}

// A link notice is handled whether a sink hears of it or not.
void CLinkActionItem::Notify(DuiLib::TNotifyUI& msg) {
  if (!m_pLink || msg.pSender != m_pLink) return;
  if (msg.sType == DUI_MSGTYPE_LINK) ActivateLink();
}

// End in the link hands the keyboard to the list that holds the row, which goes to its end.
bool CLinkActionItem::OnLinkEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event || event->Type != DuiLib::UIEVENT_KEYDOWN || event->chKey != VK_END) return true;
  for (DuiLib::CControlUI* up = GetParent(); up; up = up->GetParent()) {
    auto* body = dynamic_cast<DuiLib::CListBodyUI*>(up);
    if (!body) continue;
    body->SetFocus();
    body->DoEvent(*event);
    return false;
  }
  return true;
}

void CLinkActionItem::SetText(LPCTSTR text) {
  m_text = text ? text : u"";
  CMessageItemBase::SetText(m_text.GetString());
  if (!m_pLink) {
    ShowLine(m_text);
    return;
  }
  const Vrel::CStringW link = u"{a}" + module_res::MarkupEscaped(m_text) + u"{/a}";
  m_pLink->SetText(link.GetString());
  FitHeight();
}

DuiLib::CDuiString CLinkActionItem::GetText() const {
  if (!m_pLink) {
    m_textCache = DuiLib::CDuiString();
    return m_textCache;
  }
  DuiLib::CDuiString text = DuiLib::CRenderEngine::GetHtmlPlainText(m_pLink->GetText());
  text += kLinkRowLineBreak;
  m_textCache = text;
  return m_textCache;
}

// The label wraps within the row's inset; the row takes the label's height and its inset.
void CLinkActionItem::FitHeight() {
  if (!m_pLink) return;
  const RECT rc = GetPos();
  const int width = rc.right - rc.left;
  const int height = rc.bottom - rc.top;
  const SIZE label = m_pLink->EstimateSize({width - ToPixel(kLinkRowSideRoom), height});
  if (label.cy != height) SetFixedHeight(ToLogic(label.cy) + kLinkRowVerticalRoom);
}

bool CLinkActionItem::OnRowSize(void*) {
  const RECT rc = GetPos();
  if (rc.right - rc.left != m_rcLast.right - m_rcLast.left) FitHeight();
  m_rcLast = rc;
  return true;
}

bool CLinkActionItem::Select(bool select) {
  CMessageItemBase::Select(select);
  if (IsEnabled() && select && m_pLink) {
    m_pLink->SetFocus();
    Invalidate();
  }
  return IsEnabled();
}

// The sink may remove this row: nothing of it is touched after the call.
bool CLinkActionItem::IsLinkFocused() const { return m_pLink && m_pLink->IsFocused(); }

void CLinkActionItem::ActivateLink() {
  if (m_pSink) m_pSink->OnLinkAction(this);
}
