#include "chat/items/LinkActionItem.h"

#include "chat/ResourceIds.h"
#include "controls/DebugLine.h"
#include "duilib/DialogBuilder.h"
#include "duilib/PaintManagerUI.h"
#include "module/ResourceText.h"

CLinkActionItem::CLinkActionItem(DuiLib::CPaintManagerUI* pManager,
                                 DuiLib::IDialogBuilderCallback* callback,
                                 ILinkActionItemSink* sink)
    : m_pPaintManager(pManager), m_pSink(sink) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutLinkActionItem), u"XML", callback,
                      pManager, this))
    WriteDebugLine(u"CLinkActionItem", u"the link line's layout is missing; it shows its text");
  m_pLink = FindSubControl(u"lb_systemlink");
}

CLinkActionItem::~CLinkActionItem() {
  if (m_pListeningTo) m_pListeningTo->RemoveNotifier(this);
}

void CLinkActionItem::DoInit() {
  CMessageItemBase::DoInit();
  if (!m_pLink) m_pLink = FindSubControl(u"lb_systemlink");
}

void CLinkActionItem::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                                 bool init) {
  CMessageItemBase::SetManager(manager, parent, init);
  if (manager == m_pListeningTo) return;
  if (m_pListeningTo) m_pListeningTo->RemoveNotifier(this);
  m_pListeningTo = manager;
  if (m_pListeningTo) m_pListeningTo->AddNotifier(this);
}

void CLinkActionItem::Notify(DuiLib::TNotifyUI& msg) {
  if (!m_pLink || msg.pSender != m_pLink) return;
  if (msg.sType == DUI_MSGTYPE_LINK || msg.sType == DUI_MSGTYPE_CLICK) ActivateLink();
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
}

// The sink may remove this row: nothing of it is touched after the call.
void CLinkActionItem::ActivateLink() {
  if (m_pSink) m_pSink->OnLinkAction(this);
}
