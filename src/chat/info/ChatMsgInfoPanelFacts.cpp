// What the chat info panel tells a reader outside the module: read from the rows as they
// stand, so the report shows what the user sees.

#include <string>
#include <vector>

#include "chat/info/ChatMsgInfoPanel.h"
#include "chat/info/items/ChannelDescriptionUI.h"
#include "chat/info/items/ChatMsgInfoClassifiedTagItem.h"
#include "chat/info/items/ChatMsgInfoContactProfileItem.h"
#include "chat/info/items/ChatMsgInfoGroupMemberItem.h"
#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "chat/info/items/ChatMsgInfoMoreOptionItem.h"
#include "chat/info/items/ChatMsgInfoSimpleItems.h"
#include "duilib/ButtonUI.h"
#include "duilib/ContainerUI.h"
#include "duilib/LabelUI.h"
#include "duilib/RichEditUI.h"

namespace {

std::u16string InfoFactText(const DuiLib::CControlUI* control) {
  return control ? std::u16string(control->GetText().View()) : std::u16string();
}

// A row counts as shown while it and its section are visible (a collapsed section keeps no
// rows, so visibility is the row's own).
bool InfoFactRowShown(const CChatMsgInfoItemBase* row) { return row && row->IsVisible(); }

}  // namespace

std::u16string CChatMsgInfoPanel::GetInfoSessionId() const {
  return std::u16string(m_sessionId.GetString());
}

std::u16string CChatMsgInfoPanel::GetInfoHeaderText() const { return InfoFactText(m_pHeaderLabel); }

std::vector<IChatInfoPanelFacts::SectionFact> CChatMsgInfoPanel::GetInfoSections() const {
  std::vector<SectionFact> sections;
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i) {
    auto* header = dynamic_cast<CChatMsgInfoClassifiedTagItem*>(GetInfoItemAt(i));
    if (!header || header->GetItemKind() != CChatMsgInfoItemBase::kKindSectionHeader) continue;
    SectionFact fact;
    fact.section = header->GetSectionId();
    fact.title = std::u16string(header->GetTitle().View());
    fact.expanded = header->GetCollapsed() == 0;
    fact.entries = fact.expanded ? CountSectionEntries(header) : 0;
    sections.push_back(std::move(fact));
  }
  return sections;
}

std::vector<IChatInfoPanelFacts::MemberFact> CChatMsgInfoPanel::GetInfoMembers() const {
  std::vector<MemberFact> members;
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i) {
    auto* row = dynamic_cast<CChatMsgInfoGroupMemberItem*>(GetInfoItemAt(i));
    if (!InfoFactRowShown(row) || row->GetSectionId() != CChatMsgInfoItemBase::kSectionMembers)
      continue;
    DuiLib::CLabelUI* tag = row->GetTagLabel();
    members.push_back(MemberFact{InfoFactText(row->GetNameLabel()),
                                 tag && tag->IsVisible() ? InfoFactText(tag) : std::u16string()});
  }
  return members;
}

IChatInfoPanelFacts::DescriptionFact CChatMsgInfoPanel::GetInfoDescription() const {
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i) {
    CChatMsgInfoItemBase* row = GetInfoItemAt(i);
    if (auto* description = dynamic_cast<CChannelDescriptionUI*>(row)) {
      if (!InfoFactRowShown(description)) continue;
      return DescriptionFact{true, std::u16string(description->GetDescription().GetString()),
                             description->CanEditDescription()};
    }
    if (auto* empty = dynamic_cast<CChatMsgInfoEmptyDescriptionItem*>(row)) {
      if (!InfoFactRowShown(empty)) continue;
      return DescriptionFact{true, std::u16string(empty->GetText().View()), false};
    }
  }
  return DescriptionFact{};
}

std::vector<IChatInfoPanelFacts::OptionFact> CChatMsgInfoPanel::GetInfoOptions() const {
  std::vector<OptionFact> options;
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i) {
    auto* row = dynamic_cast<CChatMsgInfoMoreOptionItem*>(GetInfoItemAt(i));
    if (!InfoFactRowShown(row)) continue;
    DuiLib::CButtonUI* button = row->GetOptionButton();
    options.push_back(OptionFact{row->GetOptionKind(), InfoFactText(button),
                                 row->IsEnabled() && button && button->IsEnabled()});
  }
  return options;
}

std::vector<IChatInfoPanelFacts::ProfileFact> CChatMsgInfoPanel::GetInfoProfile() const {
  std::vector<ProfileFact> fields;
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i) {
    auto* row = dynamic_cast<CChatMsgInfoContactProfileItem*>(GetInfoItemAt(i));
    if (!InfoFactRowShown(row)) continue;
    for (int f = 0; f < CChatMsgInfoContactProfileItem::kFieldCount; ++f) {
      const auto field = static_cast<CChatMsgInfoContactProfileItem::Field>(f);
      DuiLib::CControlUI* layout = row->GetFieldLayout(field);
      if (!layout || !layout->IsVisible()) continue;
      const std::u16string tag = InfoFactText(row->GetFieldTag(field));
      if (DuiLib::CRichEditUI* value = row->GetFieldValue(field)) {
        fields.push_back(ProfileFact{tag, InfoFactText(value)});
        continue;
      }
      // The direct numbers stand in fields of their own, one a number.
      DuiLib::CContainerUI* numbers = row->GetDirectNumberContainer();
      for (int n = 0; numbers && n < numbers->GetCount(); ++n) {
        DuiLib::CControlUI* number = numbers->GetItemAt(n);
        if (number && number->IsVisible()) fields.push_back(ProfileFact{tag, InfoFactText(number)});
      }
    }
  }
  return fields;
}
