// The edition's part in a page switch of the sign-in window: the page index travels by
// value, and only the edition's own window takes it as its current page.
#include <gtest/gtest.h>

#include <vector>

#include "account/FTEWindowExTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "account/signin/FTEWindowExQel.h"
#include "module/EditionHook.h"

namespace {

TEST(EditionSignInPage, ThePageIndexTravelsByValue) {
  struct Row {
    const char* name;
    bool edition;
    int page;
    int expected;
  };
  const Row rows[] = {
      {"the edition's window takes the page", true, 7, 7},
      {"a page above the last is taken too", true, 40, 40},
      {"the shared window is left alone", false, 7, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CFTEWindowExQel edition;
    CFTEWindowEx shared;
    CFTEWindowEx* window = row.edition ? static_cast<CFTEWindowEx*>(&edition) : &shared;
    bool handled = true;
    InvokeEditionHook(2, 47, 3, window, row.page, &handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(window), row.expected);
  }
}

TEST(EditionSignInPage, ShowPageHandsTheIndexToTheEdition) {
  struct RecordingEdition : CFTEWindowExQel {
    std::vector<int> seen;
    void SetCurrentPage(int page) override {
      seen.push_back(page);
      CFTEWindowExQel::SetCurrentPage(page);
    }
  } edition;
  // Without a window the switch only records the page: the edition's first, then its own.
  edition.ShowPage(9, 1);
  edition.ShowPage(2, 0);
  EXPECT_EQ(edition.seen, (std::vector<int>{9, 2}));
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(&edition), 2);
}

}  // namespace
