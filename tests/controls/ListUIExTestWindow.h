#pragma once
// A real window with extended lists built from the tests' layout, items of a given height
// that record the content requests they get and report their text, and a fixture that makes
// the window on a fresh desktop with the manual clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "module/PTUIWinPopupBase.h"
#include "support/platform/DesktopFixture.h"

namespace listex_test {

constexpr UINT kTestLayout = 60030;

// One content request as an item saw it.
struct ContentRequest {
  int item;
  std::string kind;  // "clear", "whole", "part"
  POINT start;
  POINT end;
  bool word;
};

class CTestItem : public DuiLib::CListContainerElementUI, public IDockItem {
 public:
  CTestItem(int height, std::u16string text, std::vector<ContentRequest>* log,
            std::vector<std::string>* destroyed = nullptr);
  ~CTestItem() override;

  void SelectContent(const DuiLib::tagContentSelect& request) override;
  // Adds its selected text on a line of its own, and one part (0, length) under its index.
  void GetSelectedContent(DuiLib::tagSelectedContent& content) override;

  const std::u16string& Text() const { return m_text; }
  const std::u16string& SelectedText() const { return m_selected; }
  int StartScrollCount() const { return m_startScrolls; }
  void OnListStartScroll() override { ++m_startScrolls; }

 private:
  std::u16string m_text;
  std::u16string m_selected;
  std::vector<ContentRequest>* m_log;
  std::vector<std::string>* m_destroyed;
  int m_startScrolls = 0;
};

class CTestWindow : public CPTUIWinPopupBase {
 public:
  // The list's own notifications, in the order the window heard them ("name w l").
  std::vector<std::string> notes;

 protected:
  LPCTSTR GetWindowClassName() const override { return u"ListUIExTestWindow"; }
  UINT GetSkinRes() override { return kTestLayout; }
  void OnNotify(DuiLib::TNotifyUI& msg) override;
};

class ListExFixture : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Items of the heights, named "item <i>" and with the text "Item <i>".
  void AddItems(const std::vector<int>& heights);
  CTestItem* Item(int index) const;
  // Lays the window out (as its next paint would) and delivers what it posted.
  void Layout();
  // Twelve items, every fourth a 20 px blue header docked "top_single" and the others 40 px
  // green rows, laid out and scrolled 30 px down so a header is docked over the rows.
  void ShowDockedHeaderOverRows();
  // The pointer, in window pixels.
  void MoveTo(int x, int y);
  void Press(int x, int y);
  void Release(int x, int y);
  // Ctrl held around the key.
  void CtrlKey(UINT vk);
  int ListTop() const { return list->GetPos().top; }
  // An item's rect relative to the list's top.
  RECT RelativePos(int index) const;

  // Before the window: its items write here while the window's tree goes.
  std::vector<ContentRequest> requests;
  std::vector<std::string> destroyed;
  CTestWindow window;
  HWND hwnd = nullptr;
  CListUIEx* list = nullptr;
};

}  // namespace listex_test
