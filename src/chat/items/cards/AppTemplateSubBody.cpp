/*
 * The constructor builds the section from its layout and finds the side bar and the column. From
 * then on a size event of the column leads to OnContentsSize, which sets the section's fixed
 * height and tells the card when it changed. The text, focus and navigation walks go through
 * ForEachElement, which skips children that are not element items. A layout without the column or
 * the side bar leaves the pointer null, and the methods then do nothing or give an empty answer.
 */
#include "chat/items/cards/AppTemplateSubBody.h"

#include "chat/ResourceIds.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/items/cards/AppTemplateContentUI.h"
#include "chat/items/cards/AppTemplateElementBase.h"
#include "skarn/VerticalSideBarUI.h"

CAppTemplateSubBody::CAppTemplateSubBody(DuiLib::CPaintManagerUI* manager,
                                         DuiLib::IDialogBuilderCallback* callback)
    : m_pItemManager(manager), m_pItemCallback(callback) {
  CRowBuilderCallback builderCallback(callback);
  DuiLib::CDialogBuilder builder;
  builder.Create(DuiLib::STRINGorID(chat_res::kLayoutAppCardSection), u"xml", &builderCallback,
                 manager, this);
  // Bound now as well as at DoInit: the card fills a section before the list shows it.
  BindContents();
}

CAppTemplateSubBody::~CAppTemplateSubBody() = default;

void CAppTemplateSubBody::DoInit() {
  DuiLib::CContainerUI::DoInit();
  BindContents();
}

void CAppTemplateSubBody::BindContents() {
  // m_pContents doubles as the "already bound" mark. The constructor and DoInit both come here,
  // and a second pass would hook the size handler again.
  if (m_pContents) return;
  m_pSideBar = dynamic_cast<Skarn::CVerticalSideBarUI*>(FindSubControl(u"sub_body_side_bar"));
  m_pContents =
      dynamic_cast<CAppTemplateContentUI*>(FindSubControl(u"container_template_contents"));
  if (m_pContents)
    m_pContents->OnSize += DuiLib::MakeDelegate(this, &CAppTemplateSubBody::OnContentsSize);
}

// A tile that follows a tile gets false and joins the same group; a tile after a text or a field
// gets true and starts a new one.
bool CAppTemplateSubBody::NeedsAttachmentGroupHeader() const {
  if (!m_pContents || m_pContents->GetCount() == 0) return true;
  auto* last =
      dynamic_cast<CAppTemplateElementBase*>(m_pContents->GetItemAt(m_pContents->GetCount() - 1));
  return last && last->m_nKind != AppTemplateElement_Attachment;
}

void CAppTemplateSubBody::UpdateContentsInset() {
  if (!m_pContents || m_pContents->GetCount() == 0) return;
  auto* first = dynamic_cast<CAppTemplateElementBase*>(m_pContents->GetItemAt(0));
  if (!first) return;
  // Field items bring a top padding of 4 themselves, so a first field gets 0 + 4 and any other
  // first element 4 + 0: the gap on top is 4 either way.
  m_pContents->SetInset(first->m_nKind == AppTemplateElement_Field ? RECT{0, 0, 0, 0}
                                                                   : RECT{0, 4, 0, 0});
}

void CAppTemplateSubBody::ShowSideBar(bool show) {
  if (m_pSideBar) m_pSideBar->SetVisible(show);
}

void CAppTemplateSubBody::SetSideBarColor(DWORD argb) {
  if (m_pSideBar) m_pSideBar->SetVerticalSideBarColor(argb);
}

bool CAppTemplateSubBody::OnContentsSize(void* /*sender*/) {
  // Stays 0 for a missing or hidden column, which collapses the section.
  int height = 0;
  if (m_pContents && m_pContents->IsVisible()) {
    const RECT pos = m_pContents->GetPos();
    // The inset is scaled to pixels to match the column's position: a column from 100 to 180 with
    // scaled insets of 4 and 4 gives 88.
    const RECT inset = ToPixel(GetInset());
    height = (pos.bottom - pos.top) + inset.top + inset.bottom;
  }
  // Setting the height can cause another layout and another size event; an unchanged height ends
  // that cycle and spares the card a needless call.
  if (height != GetFixedHeight(true)) {
    SetFixedHeight(height, true);
    if (m_pCard) m_pCard->OnSectionHeightChanged();
  }
  return true;
}

// The pieces are joined with nothing between them, unlike GetCopyText, which puts line breaks in.
Vrel::CStringW CAppTemplateSubBody::GetAccessibleText() const {
  Vrel::CStringW text;
  ForEachElement([&](DuiLib::CControlUI*, CAppTemplateElementBase* element) {
    Vrel::CStringW piece;
    element->GetAccessibleText(piece);
    text += piece;
    return true;
  });
  return text;
}

void CAppTemplateSubBody::SetKeyboardNavigable(bool navigable) {
  ForEachElement([&](DuiLib::CControlUI*, CAppTemplateElementBase* element) {
    element->SetKeyboardNavigable(navigable);
    return true;
  });
}

bool CAppTemplateSubBody::HasFocus() const {
  bool focus = false;
  ForEachElement([&](DuiLib::CControlUI*, CAppTemplateElementBase* element) {
    focus = element->HasFocus();
    // Stops at the first focused item; going on would let a later item overwrite the answer with
    // false.
    return !focus;
  });
  return focus;
}
