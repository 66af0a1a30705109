#include "chat/items/MsgContainerElementBase.h"

#include "chat/services/SaveFileHelpers.h"
#include "duilib/LabelUI.h"
#include "win32/WinGdi.h"

namespace {

constexpr int kAttachmentNameHeight = 24;
constexpr DWORD kAttachmentNameColor = 0xFF232333;

}  // namespace

CMsgContainerElementBase::CMsgContainerElementBase(DuiLib::CPaintManagerUI* pManager,
                                                   DuiLib::IDialogBuilderCallback* callback)
    : m_pPaintManager(pManager), m_pBuilderCallback(callback) {}
CMsgContainerElementBase::~CMsgContainerElementBase() = default;

void CMsgContainerElementBase::ShowStyleItemName() {
  if (!m_pName) {
    auto* label = new DuiLib::CLabelUI;
    label->SetName(u"lb_attachment_name");
    label->SetTextColor(kAttachmentNameColor);
    label->SetTextStyle(DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    label->SetMouseEnabled(false);
    if (!Add(label)) {
      delete label;
      return;
    }
    m_pName = label;
    // The element is as tall as its one line, so its container can stack it.
    label->SetFixedHeight(kAttachmentNameHeight);
    SetFixedHeight(kAttachmentNameHeight);
  }
  const Vrel::CFileName name = GetFileNameOfPath(Vrel::CStringW(m_styleItem.rangeTextB));
  m_pName->SetText(name.GetString());
}
