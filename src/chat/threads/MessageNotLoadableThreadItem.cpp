#include "chat/threads/MessageNotLoadableThreadItem.h"

#include "chat/ResourceIds.h"
#include "duilib/LabelUI.h"
#include "module/ResourceText.h"

namespace {

// The deleted look's picture, left of its text.
constexpr int kNotLoadableIconSpace = 20;

}  // namespace

CMessageNotLoadableThreadItem::CMessageNotLoadableThreadItem(
    DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback)
    : CMessageThreadItem(pManager, callback) {}

CMessageNotLoadableThreadItem::~CMessageNotLoadableThreadItem() = default;

void CMessageNotLoadableThreadItem::SetDeletedLook(bool deleted) {
  m_deleted = deleted;
  ShowLine(GetDisplayText());
  auto* line = static_cast<DuiLib::CLabelUI*>(
      GetLineControl() ? GetLineControl()->GetInterface(u"Label") : nullptr);
  if (!line) return;
  const Vrel::CStringW picture = Vrel::CStringW(u"res='") + chat_res::kImageThreadRootDeleted +
                                 u"' restype='TKIMGRES' dest='0,4,16,20'";
  line->SetAttribute(u"bkimage", deleted ? picture.GetString() : u"");
  line->SetTextPadding({deleted ? kNotLoadableIconSpace : 0, 0, 0, 0});
}

Vrel::CStringW CMessageNotLoadableThreadItem::GetDisplayText() const {
  return module_res::Text(m_deleted ? chat_res::kStringThreadRootDeleted
                                    : chat_res::kStringThreadRootNotLoadable);
}

void CMessageNotLoadableThreadItem::AttachThreadPart() {
  for (DuiLib::CControlUI* part : {static_cast<DuiLib::CControlUI*>(GetReplyRow()),
                                   static_cast<DuiLib::CControlUI*>(GetThreadPart())})
    if (part && GetItemIndex(part) < 0) Add(part);
}

void CMessageNotLoadableThreadItem::DetachThreadPart(bool destroy) {
  const bool autoDestroy = IsAutoDestroy();
  SetAutoDestroy(destroy);
  for (DuiLib::CControlUI* part : {static_cast<DuiLib::CControlUI*>(GetReplyRow()),
                                   static_cast<DuiLib::CControlUI*>(GetThreadPart())})
    if (part) Remove(part);
  SetAutoDestroy(autoDestroy);
}
