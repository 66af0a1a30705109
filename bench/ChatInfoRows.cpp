// Benchmarks of the chat info panel's rows, in a list of a test window on the simulated backend.

#include <benchmark/benchmark.h>

#include <string>

#include "SimBenchClient.h"
#include "SmokeSizes.h"
#include "chat/info/items/ChatMsgInfoContactProfileItem.h"
#include "controls/ControlFactory.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/PluginManagerTestApi.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "support/chat/ChatMsgInfoEmptyDescriptionItemTestApi.h"
#include "support/chat/ChatMsgInfoOutdatedTipsItemTestApi.h"
#include "chat/info/items/ChatMsgInfoOutdatedTipsItem.h"
#include "chat/info/items/ChatMsgInfoSimpleItems.h"
#include "chat/info/items/ChatMsgInfoGroupMemberItem.h"
#include "chat/items/RowBuilderCallback.h"

#include <memory>
#include <vector>

#include "chat/info/items/ChatMsgInfoMessageLists.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "host/IMessengerSession.h"

namespace {

// A shown window whose tree is an extended list, as the panel's, with the common controls'
// builder for the rows; it measures text on its own drawing context.
class CInfoRowsBenchCallback final : public DuiLib::IDialogBuilderCallback {
 public:
  DuiLib::CControlUI* CreateControl(LPCTSTR className) override {
    return CreateCommonControl(className);
  }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR className, DuiLib::CPaintManagerUI*) override {
    return CreateCommonControl(className);
  }
};

class CInfoRowsBenchWindow final : public DuiLib::CWindowWnd {
 public:
  CInfoRowsBenchWindow() {
    Create(nullptr, u"chat info rows", WS_POPUP | WS_VISIBLE, 0, RECT{100, 100, 500, 700});
  }
  ~CInfoRowsBenchWindow() override {
    if (GetHWND() && ::IsWindow(GetHWND())) ::DestroyWindow(GetHWND());
  }
  // Adds the row at the list's end and lays the window out.
  template <class Row>
  Row* Add(int section, int kind) {
    auto* row = new Row(&pm, &callback);
    list->Add(row);
    row->SetSectionId(section);
    row->SetItemKind(kind);
    pm.UpdateLayout();
    return row;
  }

  DuiLib::CPaintManagerUI pm;
  CInfoRowsBenchCallback callback;
  CListUIEx* list = nullptr;  // owned by the window's tree

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtChatInfoRowsBench"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE) {
      pm.Init(m_hWnd);
      auto* root = new DuiLib::CVerticalLayoutUI;
      list = new CListUIEx;
      root->Add(list);
      pm.AttachDialog(root);
      return 0;
    }
    LRESULT result = 0;
    if (pm.MessageHandler(message, wParam, lParam, result)) return result;
    return CWindowWnd::HandleMessage(message, wParam, lParam);
  }
};

std::u16string InfoRowsBenchText(int64_t units) {
  std::u16string text;
  while (static_cast<int64_t>(text.size()) < units) text += u"Outdated words ";
  text.resize(static_cast<size_t>(units));
  return text;
}

// The outdated-content tip: its text set and its layout fitted, with short and long labels; the
// empty row's height fitted to a short and a very long text. With labels of 10,000 units
// each costs at most 150 times what it costs with 100: measuring is linear in the text.

void BM_OutdatedTipUpdateAndFit(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWithSessions(1, 1);
  if (!bench_sim::Started(state, client)) return;
  CInfoRowsBenchWindow window;
  auto* tip = window.Add<CChatMsgInfoOutdatedTipsItem>(6, CChatMsgInfoItemBase::kKindOutdatedFiles);
  if (!ChatMsgInfoOutdatedTipsItemTestApi::GetLabel(*tip) ||
      !ChatMsgInfoOutdatedTipsItemTestApi::GetInfoButton(*tip)) {
    state.SkipWithError("the tip has no label or button");
    return;
  }
  const std::u16string text = InfoRowsBenchText(state.range(0));
  for (auto _ : state) {
    tip->UpdateText();
    ChatMsgInfoOutdatedTipsItemTestApi::GetLabel(*tip)->SetText(text.c_str());
    tip->FitLayout();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OutdatedTipUpdateAndFit)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_EmptyRowFitHeight(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWithSessions(1, 1);
  if (!bench_sim::Started(state, client)) return;
  CInfoRowsBenchWindow window;
  auto* row =
      window.Add<CChatMsgInfoEmptyDescriptionItem>(3, CChatMsgInfoItemBase::kKindEmptyDescription);
  if (!ChatMsgInfoEmptyDescriptionItemTestApi::GetLabel(*row)) {
    state.SkipWithError("the row has no label");
    return;
  }
  row->SetText(InfoRowsBenchText(state.range(0)).c_str());
  window.pm.UpdateLayout();
  for (auto _ : state) row->FitHeight();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EmptyRowFitHeight)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One member row's hover look refreshed among few and many member rows: with 2,000 rows it
// costs at most twice what it costs with 20 (a row refreshes only itself).

struct MemberRowsBench {
  explicit MemberRowsBench(int n) {
    pm.AttachDialog(root);
    root->Add(list);
    for (int i = 0; i < n; ++i) {
      auto* row = new CChatMsgInfoGroupMemberItem(&pm, &callback);
      row->SetSectionId(CChatMsgInfoItemBase::kSectionMembers);
      row->SetItemKind(3);
      row->SetMemberId(i % 2 ? u"alex@sim.local" : u"bo@sim.local");
      row->SetMemberName(u"Member " + bench_sim::Number(i));
      row->ApplyRowStyle();
      list->Add(row);
      if (i == n / 2) middle = row;
    }
    root->SetPos({0, 0, 400, 300}, true);
  }
  DuiLib::CPaintManagerUI pm;
  DuiLib::CVerticalLayoutUI* root = new DuiLib::CVerticalLayoutUI;  // owned by pm
  CListUIEx* list = new CListUIEx;                                  // owned by root
  CRowBuilderCallback callback{nullptr};
  CChatMsgInfoGroupMemberItem* middle = nullptr;  // owned by the list
};

static void BM_MemberRowHoverRefresh(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWithSessions(1, 1);
  if (!bench_sim::Started(state, client)) return;
  MemberRowsBench bench(static_cast<int>(state.range(0)));
  if (!bench.middle || !bench.middle->FindSubControl(u"btn_chat")) {
    state.SkipWithError("no member row");
    return;
  }
  for (auto _ : state) {
    bench.middle->HoverItem(true);
    bench.middle->HoverItem(false);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MemberRowHoverRefresh)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The contact profile filled with many direct numbers, then filled again with fewer.

// A window holding one extended list, the builder callback of the rows made in it.
class ProfileBenchWindow final : public DuiLib::CWindowWnd, public DuiLib::IDialogBuilderCallback {
 public:
  DuiLib::CControlUI* CreateControl(LPCTSTR className) override {
    return CreateCommonControl(className);
  }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR className, DuiLib::CPaintManagerUI*) override {
    return CreateControl(className);
  }
  CListUIEx* List() { return static_cast<CListUIEx*>(pm.FindControl(u"rows")); }
  DuiLib::CPaintManagerUI pm;

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtProfileBenchWindow"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE) {
      pm.Init(m_hWnd);
      DuiLib::CDialogBuilder builder;
      DuiLib::CControlUI* root = builder.Create(
          u"<Window size=\"400,600\"><VerticalLayout><ListEx name=\"rows\" "
          u"vscrollbar=\"true\"/></VerticalLayout></Window>",
          nullptr, this, &pm);
      if (!root) return -1;
      pm.AttachDialog(root);
      return 0;
    }
    LRESULT result = 0;
    if (pm.MessageHandler(message, wParam, lParam, result)) return result;
    return CWindowWnd::HandleMessage(message, wParam, lParam);
  }
};

// The phone system in extension-number mode, so the profile shows direct numbers.
class ProfileBenchSip final : public pt::test::CSipcallPluginManagerDouble {
 public:
  ProfileBenchSip() { sipCallAvailable = 1; }
  bool IsExtensionNumberMode() override { return true; }
};

std::vector<std::u16string> ProfileBenchNumbers(int64_t count) {
  std::vector<std::u16string> numbers;
  for (int64_t i = 0; i < count; ++i)
    numbers.push_back(u"212555" + bench_sim::Number(static_cast<int>(1000 + i % 9000)));
  return numbers;
}

// One fill with n direct numbers and a refill with nine tenths of them, in a row made once:
// the fields of the first fill are reused, and the refill's surplus only hidden.
void BM_ContactProfileDirectNumbersRefill(benchmark::State& state) {
  bench_sim::Client& client =
      bench_sim::ClientWith(-124, 0, [](sim::SimHost&) { return std::string(); });
  if (!bench_sim::Started(state, client)) return;
  ProfileBenchSip sip;
  ptui_sipcall_plugin_manager* original =
      PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), &sip);
  ProfileBenchWindow window;
  if (!window.Create(nullptr, u"profile bench", WS_POPUP | WS_VISIBLE, 0, {0, 0, 400, 600}) ||
      !window.List()) {
    PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), original);
    state.SkipWithError("the window did not open");
    return;
  }
  auto* row = new CChatMsgInfoContactProfileItem(&window.pm, &window);
  window.List()->Add(row);
  sim::SimBuddy* kim = client.Host().Messenger().EditBuddy(u"kim@sim.local");
  const std::vector<std::u16string> full = ProfileBenchNumbers(state.range(0));
  const std::vector<std::u16string> fewer = ProfileBenchNumbers(state.range(0) * 9 / 10);
  for (auto _ : state) {
    kim->directNumbers = full;
    row->SetContactInfo(kim);
    row->FitHeight();
    kim->directNumbers = fewer;
    row->SetContactInfo(kim);
    row->FitHeight();
    benchmark::DoNotOptimize(row->GetShownFieldCount());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
  DestroyWindow(window.GetHWND());
  pt::testing::PumpUntilIdle();
  PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), original);
}
BENCHMARK(BM_ContactProfileDirectNumbersRefill)
    ->Apply(bench_smoke::Sizes<100, 1000>)
    ->Unit(benchmark::kMillisecond);

// Starred messages added to their row, then one layout.
// 1,000 messages of a chat added to a starred row in the panel's list and the list laid out
// once cost at most 15 times what 100 do: the row works its height out once a pass, not once
// a message.

struct StarredRowBench {
  StarredRowBench() {
    pm.AttachDialog(root);
    root->Add(list);
    row = new CChatMsgInfoStarredMessagesList(&pm, &callback);
    list->Add(row);
    row->SetSessionId(bench_sim::BulkJid(0).c_str());
  }
  void Layout() { root->SetPos({0, 0, 360, 800}, false); }
  DuiLib::CPaintManagerUI pm;
  DuiLib::CVerticalLayoutUI* root = new DuiLib::CVerticalLayoutUI;  // owned by pm
  CListUIEx* list = new CListUIEx;                                  // owned by root
  CRowBuilderCallback callback{nullptr};
  CChatMsgInfoStarredMessagesList* row = nullptr;  // owned by the list
};

void BM_StarredRowAddMessages(benchmark::State& state) {
  constexpr int kStarredBenchMessages = 1000;
  ns_kavo_messager::IMessengerSession* session = bench_sim::BulkChat(state, kStarredBenchMessages);
  if (!session) return;
  const int n = static_cast<int>(state.range(0));
  std::vector<ChatMessageInfo> records(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    GetChatSessionService()->FillMessageRecord(records[static_cast<size_t>(i)],
                                               session->GetMessageAt(i));
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<StarredRowBench>();
    bench->Layout();
    state.ResumeTiming();
    for (const ChatMessageInfo& record : records) bench->row->AddMessage(record);
    bench->Layout();
    state.PauseTiming();
    if (bench->row->GetMessageCount() != n) state.SkipWithError("not every message was added");
    bench.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StarredRowAddMessages)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
