#pragma once
// What the all-files page shows, for a reader that sees the page only through its controls
// (a host's report): the page's controller hands it out, and its view answers it from
// `GetInterface(kAllFilesPageFacts)`. Only virtual calls, so a reader outside the module
// needs no symbol of it.

#include <string>
#include <vector>

inline constexpr char16_t kAllFilesPageFacts[] = u"AllFilesPageFacts";

class IAllFilesPageFacts {
 public:
  struct Row {
    std::u16string name;
    std::u16string owner;
    // The size line and the chats line as the row shows them.
    std::u16string size;
    std::u16string chats;
  };
  // "my files", "all files" or "whiteboards"; empty before a tab is chosen.
  virtual std::u16string GetTabName() const = 0;
  // The keyword of the last search.
  virtual std::u16string GetSearchKeyword() const = 0;
  // The file rows in the list's order.
  virtual std::vector<Row> GetShownRows() const = 0;
  // What the page last announced to screen readers.
  virtual std::u16string GetLastAnnouncedText() const = 0;

 protected:
  ~IAllFilesPageFacts() = default;
};
