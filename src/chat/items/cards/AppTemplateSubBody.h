#pragma once
// One section of an app card: a thin coloured side bar beside the column of the section's
// element items. The card hands it its elements one at a time; the section makes the item of
// each, gives it its kind, the card's ids and the card, spaces the items and keeps its own
// height equal to its column's. It answers the card's walks: copy text, screen-reader text,
// keyboard navigation, focus and the item an asynchronous backend answer concerns.

#include "chat/items/cards/AppTemplateContentUI.h"
#include "chat/items/cards/AppTemplateElementBase.h"
#include "duilib/UIlib.h"
#include "vadorar/StringT.h"

namespace ns_kavo_messager {
class IMessageTemplateMessage;
class IMessageTemplateFields;
class IMessageTemplateAttachments;
class IMessageTemplateActions;
class IMessageTemplateSelect;
}  // namespace ns_kavo_messager
namespace Skarn {
class CVerticalSideBarUI;
}  // namespace Skarn
class CAppTemplateContentItem;
class CAppTemplateDropdownItem;
class CAppTemplateMsgItemUI;
struct TemplateFooterInfo;

class CAppTemplateSubBody : public DuiLib::CContainerUI {
 public:
  CAppTemplateSubBody(DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback);
  ~CAppTemplateSubBody() override;

  LPCTSTR GetClass() const override { return u"AppTemplateSubBody"; }
  void DoInit() override;

  // A line of text in content style 1 (plain) or 2 (secondary); nothing for an empty text.
  void AddTextElement(const Vrel::CStringW& text, int style);
  // Nothing for a null element, a missing column or, for a message, an empty text.
  void AddMessageElement(ns_kavo_messager::IMessageTemplateMessage* element);
  // One field item per field, in order.
  void AddFieldsElement(ns_kavo_messager::IMessageTemplateFields* element);
  // The items of these come with the card's other elements.
  void AddActionsElement(ns_kavo_messager::IMessageTemplateActions* element);
  void AddSelectElement(ns_kavo_messager::IMessageTemplateSelect* element);
  // An attachment tile; the card adds a header first when NeedsAttachmentGroupHeader says
  // so, and updates the count after it.
  void AddAttachmentElement(ns_kavo_messager::IMessageTemplateAttachments* element);
  // The footer item; nothing unless the record says the section has a footer.
  void AddFooter(const TemplateFooterInfo& footer);
  // A header row counting 1, and the count of the last header set to the attachments after
  // it (nothing when there is no header).
  void AddAttachmentGroupHeader();
  void UpdateAttachmentGroupCount();

  // True when the column is empty or its last child is an element other than an attachment.
  bool NeedsAttachmentGroupHeader() const;
  // The column's inset after the last element: none above a first field, 4 above any other.
  void UpdateContentsInset();
  void ShowSideBar(bool show);
  void SetSideBarColor(DWORD argb);
  bool OnContentsSize(void* sender);

  // The first editable content item of the element: its message (empty key) or its field of
  // the key. Exact comparisons; null when none.
  CAppTemplateContentItem* FindContentItem(const Vrel::CStringW& elementId,
                                           const Vrel::CStringW& key) const;
  // The first dropdown of the select element (exact comparison); null when none.
  CAppTemplateDropdownItem* FindDropdownItem(const Vrel::CStringW& elementId) const;
  // Closes the open drop list of every dropdown.
  void CloseDropLists();
  Vrel::CStringW GetCopyText() const;
  Vrel::CStringW GetAccessibleText() const;
  void SetKeyboardNavigable(bool navigable);
  bool HasFocus() const;

  Vrel::CStringW m_strSessionId;
  Vrel::CStringW m_strMessageId;
  CAppTemplateMsgItemUI* m_pCard = nullptr;

 private:
  friend class AppCardTestApi;

  void BindContents();
  // Adds the item to the column and gives it its kind, ids and card; false (the item
  // deleted) when the column does not take it.
  bool Attach(CAppTemplateContentItem* item, int kind, bool ids, const RECT& padding);
  // The same for any element item: the ids where `ids`, the card (and OnAttachedToCard)
  // where `card`.
  bool AttachElement(DuiLib::CControlUI* control, CAppTemplateElementBase* element, int kind,
                     bool ids, bool card, const RECT& padding);
  // Calls f(control, element) for the element items of the column in order, until f answers
  // false.
  template <class F>
  void ForEachElement(F&& f) const;
  // The copy-text pieces of an attachment header, a tile or a footer; nothing for others.
  static void AppendAttachmentAndFooterCopyText(Vrel::CStringW& text, DuiLib::CControlUI* control,
                                                int kind);

  DuiLib::CPaintManagerUI* m_pItemManager;
  DuiLib::IDialogBuilderCallback* m_pItemCallback;
  Skarn::CVerticalSideBarUI* m_pSideBar = nullptr;
  CAppTemplateContentUI* m_pContents = nullptr;
};

template <class F>
inline void CAppTemplateSubBody::ForEachElement(F&& f) const {
  if (!m_pContents) return;
  for (int i = 0; i < m_pContents->GetCount(); ++i) {
    DuiLib::CControlUI* child = m_pContents->GetItemAt(i);
    if (auto* element = dynamic_cast<CAppTemplateElementBase*>(child)) {
      if (!f(child, element)) return;
    }
  }
}
