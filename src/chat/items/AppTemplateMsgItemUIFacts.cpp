// What the app card row tells a reader outside the module about its elements.

#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/cards/AppTemplateAttachmentItem.h"
#include "chat/items/cards/AppTemplateDropdownItem.h"
#include "chat/items/cards/AppTemplateElementBase.h"
#include "chat/items/cards/AppTemplateFooterItem.h"
#include "chat/items/cards/AppTemplateSubBody.h"
#include "duilib/UIlib.h"

namespace {

std::u16string CardFactText(const Vrel::CStringW& text) { return std::u16string(text.GetString()); }

// The shown buttons under the control, in tree order.
void CollectShownButtons(DuiLib::CControlUI* control, std::vector<std::u16string>& texts) {
  // A hidden control ends the walk for its whole subtree, so a button in a hidden container is
  // left out whatever its own state.
  if (!control || !control->IsVisible()) return;
  // Tested before the container case: a button is a leaf here, and whatever it holds is not
  // searched.
  if (dynamic_cast<DuiLib::CButtonUI*>(control)) {
    texts.emplace_back(control->GetText().GetData());
    return;
  }
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(control);
  for (int i = 0; container && i < container->GetCount(); ++i)
    CollectShownButtons(container->GetItemAt(i), texts);
}

// The first match on the item's own class decides which fields are filled; the button list alone
// goes by fact.kind, which the caller must therefore set first. An item that matches nothing keeps
// just its kind and shown flag.
void FillElementFact(DuiLib::CContainerUI* item, AppCardElementFact& fact) {
  if (auto* tile = dynamic_cast<CAppTemplateAttachmentItem*>(item)) {
    fact.name = CardFactText(tile->GetFileName());
    DuiLib::CControlUI* preview = item->FindSubControl(u"attachment_preview");
    // The preview box keeps its size inside the tile's width.
    if (tile->IsPreviewShown() && preview) {
      fact.previewWidth = kAttachmentPreviewWidth;
      fact.previewHeight = preview->GetFixedHeight();
    }
  } else if (auto* select = dynamic_cast<CAppTemplateDropdownItem*>(item)) {
    if (DuiLib::CControlUI* label = item->FindSubControl(u"edit_dropdown_key"))
      fact.label = label->GetText().GetData();
    fact.text = CardFactText(select->GetSelectedText());
    DuiLib::CControlUI* saving = item->FindSubControl(u"icon_dropdown_select_saving");
    fact.saving = saving && saving->IsVisible();
  } else if (auto* footer = dynamic_cast<CAppTemplateFooterItem*>(item)) {
    fact.text = CardFactText(footer->GetFooterText());
  } else if (fact.kind == AppTemplateElement_Actions) {
    CollectShownButtons(item, fact.buttons);
  }
}

}  // namespace

LPVOID CAppTemplateMsgItemUI::GetInterface(LPCTSTR name) {
  // Names are compared by content, and a null name counts as empty. The cast matters because the
  // result is untyped: it yields the address of the IAppCardFacts base, so the caller must cast
  // back to exactly that type.
  if (std::u16string_view(name ? name : u"") == kAppCardFacts)
    return static_cast<IAppCardFacts*>(this);
  return CMessageItemWithHeaderAndAvatar::GetInterface(name);
}

std::vector<AppCardElementFact> CAppTemplateMsgItemUI::GetElementFacts() const {
  std::vector<AppCardElementFact> facts;
  for (CAppTemplateSubBody* section : Sections()) {
    // A section without this column adds nothing to the list.
    auto* column = dynamic_cast<DuiLib::CContainerUI*>(
        section->FindSubControl(u"container_template_contents"));
    for (int i = 0; column && i < column->GetCount(); ++i) {
      auto* item = dynamic_cast<DuiLib::CContainerUI*>(column->GetItemAt(i));
      // A cross cast from the control to its element side; a null item or a child that is no card
      // element is skipped.
      auto* element = dynamic_cast<CAppTemplateElementBase*>(item);
      if (!element) continue;
      AppCardElementFact fact;
      fact.kind = element->m_nKind;
      // Hidden elements stay in the list with shown false, so positions follow the tree and not
      // what is visible.
      fact.shown = item->IsVisible();
      FillElementFact(item, fact);
      facts.push_back(std::move(fact));
    }
  }
  return facts;
}
