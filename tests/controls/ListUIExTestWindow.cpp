/*
 * Creates a popup window from the layouts in the test resource library, finds the list named
 * "list_ex" in it and drives that list with mouse and key input. Items write their content
 * requests and their own destruction into vectors the fixture owns, and the window notes the
 * list's notifications as text, so a test reads what happened from these records. SetUp registers
 * the library before it creates the window, which needs it for its layout. The input helpers and
 * Layout pump messages before they return, so results can be checked right after the call.
 */
#include "ListUIExTestWindow.h"

#include "quarn/Quarn.h"
#include "support/platform/ResourceLibrary.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace listex_test {

namespace {

bool UseResourceLibrary() {
  HMODULE module = pt::test::ResourceLibrary();
  if (!module || !QuarnStartup(module, 0)) return false;
  CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
  return true;
}

}  // namespace

CTestItem::CTestItem(int height, std::u16string text, std::vector<ContentRequest>* log,
                     std::vector<std::string>* destroyed)
    : m_text(std::move(text)), m_log(log), m_destroyed(destroyed) {
  SetFixedHeight(height);
}

CTestItem::~CTestItem() {
  if (m_destroyed) m_destroyed->push_back(pt::Utf16ToUtf8(m_text));
}

void CTestItem::SelectContent(const tagContentSelect& request) {
  // Clear wins over whole, and a request with neither flag counts as a part. The points are only
  // logged, never used to work out which characters a part covers.
  std::string kind = request.bClear ? "clear" : request.bWhole ? "whole" : "part";
  if (m_log) m_log->push_back({GetIndex(), kind, request.ptStart, request.ptEnd, request.bWord});
  if (request.bClear) {
    m_selected.clear();
  } else if (request.bWhole) {
    m_selected = m_text;
  } else {
    m_selected = u"part of " + m_text;
  }
}

void CTestItem::GetSelectedContent(tagSelectedContent& content) {
  if (m_selected.empty()) return;
  std::u16string text = content.sText.GetData();
  if (!text.empty()) text += u"\n";
  text += m_selected;
  content.sText = text.c_str();
  // The length counts this item's text alone, without the line break or what earlier items added:
  // after "Item 0" and "Item 1" both parts are {0, 6}, though the joined text has 13 characters.
  content.mapParts[GetIndex()].push_back({0, static_cast<int>(m_selected.size())});
}

void CTestWindow::OnNotify(TNotifyUI& msg) {
  std::string type = pt::Utf16ToUtf8(msg.sType.GetData());
  // rfind with position 0 matches only at the start, so it is a prefix test.
  if (type.rfind("ExtendedList", 0) != 0 && type != "itemselect" && type != "mouseenter" &&
      type != "mouseleave")
    return;
  // A button tells its own pointer changes; only the list's are noted.
  if (msg.pSender && msg.pSender->GetInterface(u"Button")) return;
  // The signed cast makes a parameter of -1 read as "-1" and not as a huge unsigned number.
  notes.push_back(type + " " + std::to_string(static_cast<INT_PTR>(msg.wParam)) + " " +
                  std::to_string(static_cast<INT_PTR>(msg.lParam)));
}

void ListExFixture::SetUp() {
  DesktopFixture::SetUp();
  ASSERT_TRUE(UseResourceLibrary());
  hwnd = window.Create(nullptr, u"list", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 0);
  ASSERT_TRUE(hwnd);
  pt::test::UiPump();
  // The cast gives null both when the name is missing and when the control has another class.
  list = dynamic_cast<CListUIEx*>(pt::test::UiFindControl(hwnd, u"list_ex"));
  ASSERT_TRUE(list) << "the builder did not make a ListEx";
}

void ListExFixture::TearDown() {
  if (hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
  pt::test::UiPump();
  DesktopFixture::TearDown();
}

void ListExFixture::AddItems(const std::vector<int>& heights) {
  for (int h : heights) {
    // Numbering goes on from the current count, so a second call after three items starts at "item
    // 3".
    std::u16string n = pt::Utf8ToUtf16(std::to_string(list->GetCount()));
    auto* item = new CTestItem(h, u"Item " + n, &requests, &destroyed);
    item->SetName((u"item " + n).c_str());
    list->Add(item);
  }
}

CTestItem* ListExFixture::Item(int index) const {
  return dynamic_cast<CTestItem*>(list->GetItemAt(index));
}

void ListExFixture::Layout() {
  if (CPaintManagerUI* pm = pt::test::UiManagerOf(hwnd)) pm->UpdateLayout();
  pt::test::UiPump();
}

void ListExFixture::ShowDockedHeaderOverRows() {
  list->SetAttribute(u"dockitem", u"top_single");
  for (int i = 0; i < 12; ++i) {
    AddItems({i % 4 == 0 ? 20 : 40});
    list->GetItemAt(i)->SetBkColor(i % 4 == 0 ? 0xFF0000C0 : 0xFF00C000);
    if (i % 4 == 0) list->AddDockItem(list->GetItemAt(i));
  }
  // The first pass gives the items their places before the list is scrolled; the second applies
  // the scroll. With no gaps, header 0 (0 to 20) then lies above the view and row 1 (20 to 60)
  // starts 10 px above its top.
  Layout();
  list->SetScrollPos({0, 30});
  Layout();
}

void ListExFixture::MoveTo(int x, int y) {
  pt::testing::MoveMouse(hwnd, x, y);
  pt::test::UiPump();
}

void ListExFixture::Press(int x, int y) {
  pt::testing::MoveMouse(hwnd, x, y);
  pt::testing::MouseButton(hwnd, x, y, WM_LBUTTONDOWN);
  pt::test::UiPump();
}

void ListExFixture::Release(int x, int y) {
  pt::testing::MouseButton(hwnd, x, y, WM_LBUTTONUP);
  pt::test::UiPump();
}

void ListExFixture::CtrlKey(UINT vk) {
  pt::testing::SendKey(hwnd, VK_CONTROL, true);
  pt::testing::PressKey(hwnd, vk);
  pt::testing::SendKey(hwnd, VK_CONTROL, false);
  pt::test::UiPump();
}

RECT ListExFixture::RelativePos(int index) const {
  RECT rc = list->GetItemAt(index)->GetPos();
  const int top = ListTop();
  return {rc.left, rc.top - top, rc.right, rc.bottom - top};
}

}  // namespace listex_test
