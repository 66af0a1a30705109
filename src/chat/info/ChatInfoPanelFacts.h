#pragma once
// What the chat info panel beside a chat's messages shows, for a reader that sees the panel
// only through its controls (a host's report of the page): the panel hands it out from
// `GetInterface(kChatInfoPanelFacts)`. Only virtual calls, so a reader outside the module
// needs no symbol of it.

#include <string>
#include <vector>

inline constexpr char16_t kChatInfoPanelFacts[] = u"ChatInfoPanelFacts";

class IChatInfoPanelFacts {
 public:
  // The session the panel describes and its header's text.
  virtual std::u16string GetInfoSessionId() const = 0;
  virtual std::u16string GetInfoHeaderText() const = 0;

  // Each section's header in list order: the section, its title, whether its rows show and
  // how many entries it shows under the header.
  struct SectionFact {
    int section = 0;
    std::u16string title;
    bool expanded = false;
    int entries = 0;
  };
  virtual std::vector<SectionFact> GetInfoSections() const = 0;

  // The member rows the members section shows: the name and the tag beside it (empty when
  // the row shows none).
  struct MemberFact {
    std::u16string name;
    std::u16string tag;
  };
  virtual std::vector<MemberFact> GetInfoMembers() const = 0;

  // The description the section shows (the prompt of an empty one) and whether the user
  // may edit it; false `shown` while the section shows no description row.
  struct DescriptionFact {
    bool shown = false;
    std::u16string text;
    bool editable = false;
  };
  virtual DescriptionFact GetInfoDescription() const = 0;

  // The more-options rows: the option, its text and whether it can be chosen.
  struct OptionFact {
    int option = 0;
    std::u16string text;
    bool enabled = false;
  };
  virtual std::vector<OptionFact> GetInfoOptions() const = 0;

  // The profile fields shown, in order: the tag and the value.
  struct ProfileFact {
    std::u16string tag;
    std::u16string value;
  };
  virtual std::vector<ProfileFact> GetInfoProfile() const = 0;

 protected:
  ~IChatInfoPanelFacts() = default;
};
