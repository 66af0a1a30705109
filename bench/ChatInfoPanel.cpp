// The chat info panel beside an open chat on simulated messengers built in bulk:
// - BM_ExpandMembers: the members section of a group expanded from its header (the members
//   collected, their names looked up once and sorted, twenty rows built and their presence
//   asked for). With 10,000 members at most 15 times what it costs with 1,000 (compare
//   /1000 and /10000): the sort is n log n and the rows stay twenty.
// - BM_BuildListAndExpandAll: the whole list built and every section expanded, in a group
//   whose files, pictures and whiteboards number that many. Each section asks the store for
//   a page of 40 and shows 30 rows, so 10,000 files cost at most twice what 100 cost
//   (compare /100 and /10000).
// - BM_FileProgressEvents: that many transfer progress events for the shown file rows, with
//   thirty rows shown. Each event finds its row among the thirty, so 1,000 events cost at most
//   12 times what 100 cost (compare /100 and /1000).
// Only the measured calls are timed; sections are collapsed again between iterations
// untimed, and the store's later pages are let in untimed.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <chrono>
#include <string>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/info/ChatMsgInfoController.h"
#include "chat/info/ChatMsgInfoPanel.h"
#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Desktop.h"

namespace {

using InfoCtl = CChatMsgInfoController;

// The client keys of the benchmarks, apart from the other clients' sizes.
constexpr int kInfoPanelMembersKey = -1091;
constexpr int kInfoPanelFilesKey = -1092;
constexpr int kInfoPanelShownFiles = 30;
constexpr long long kInfoPanelFileBase = 1700300000000LL;

std::u16string InfoBenchMembersGroup(int members) {
  return u"info-members-" + bench_sim::Number(members) + u"@groups.sim.local";
}
std::u16string InfoBenchFilesGroup(int files) {
  return u"info-files-" + bench_sim::Number(files) + u"@groups.sim.local";
}
std::u16string InfoBenchFileId(int i) { return u"info-bench-file-" + bench_sim::Number(i); }

double InfoBenchSecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The chat's page with its info panel shown and filled, as the info button leaves it; null,
// with the benchmark skipped, when it did not open.
CChatMsgInfoController* OpenInfoPanel(benchmark::State& state, const std::u16string& session) {
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(session.c_str()) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(session.c_str(), 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgInfoController* info = page ? page->GetInfoController() : nullptr;
  CChatMsgInfoPanel* view = info ? info->GetPanel() : nullptr;
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  if (!view || !panel) {
    state.SkipWithError("the chat's info panel did not open");
    return nullptr;
  }
  if (!view->IsVisible()) {
    DuiLib::CPaintManagerUI* manager = panel->GetManager();
    DuiLib::CControlUI* button =
        manager ? manager->FindControl(u"btn_session_group_info") : nullptr;
    if (button) manager->SendNotify(button, DUI_MSGTYPE_CLICK);
    pt::testing::PumpUntilIdle();
  }
  if (!view->IsVisible() || view->GetSessionId().Compare(session.c_str()) != 0) {
    state.SkipWithError("the info button did not show the chat's panel");
    return nullptr;
  }
  return info;
}

int InfoBenchCountRows(const CChatMsgInfoPanel& view, int section, int kind) {
  int n = 0;
  for (int i = 0; i < view.GetItemCount(); ++i) {
    CChatMsgInfoItemBase* row = view.GetInfoItemAt(i);
    if (row && row->GetSectionId() == section && row->GetItemKind() == kind) ++n;
  }
  return n;
}

// Expands (or collapses) every section as a click on its header does.
void InfoBenchSetAllExpanded(CChatMsgInfoPanel& view, bool expand) {
  for (int i = 0; i < view.GetItemCount(); ++i) {
    CChatMsgInfoItemBase* row = view.GetInfoItemAt(i);
    if (row && row->GetItemKind() == InfoCtl::kKindHeader) view.SetSectionExpanded(i, expand);
  }
}

void BM_ExpandMembers(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  const std::u16string group = InfoBenchMembersGroup(members);
  bench_sim::Client& client =
      bench_sim::ClientWith(kInfoPanelMembersKey, members, [&group, members](sim::SimHost& host) {
        host.Messenger().BuildGroup(group, members, true, false);
        return std::string();
      });
  if (!bench_sim::Started(state, client)) return;
  CChatMsgInfoController* info = OpenInfoPanel(state, group);
  if (!info) return;
  CChatMsgInfoPanel* view = info->GetPanel();
  int header = -1;
  if (!view->FindSectionHeader(InfoCtl::kSectionMembers, &header)) {
    state.SkipWithError("the group has no members section");
    return;
  }
  for (auto _ : state) {
    view->SetSectionExpanded(header, false);
    pt::testing::PumpUntilIdle();
    const auto start = std::chrono::steady_clock::now();
    view->SetSectionExpanded(header, true);
    state.SetIterationTime(InfoBenchSecondsSince(start));
    if (InfoBenchCountRows(*view, InfoCtl::kSectionMembers, InfoCtl::kKindMember) != 20) {
      state.SkipWithError("the members section does not show twenty rows");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * members);
}
BENCHMARK(BM_ExpandMembers)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A client whose messenger has a small group in which `files` files were shared, one second
// apart: a third of them pictures, a third whiteboards.
bench_sim::Client& InfoBenchFilesClient(int files) {
  const std::u16string group = InfoBenchFilesGroup(files);
  return bench_sim::ClientWith(kInfoPanelFilesKey, files, [group, files](sim::SimHost& host) {
    host.Messenger().BuildGroup(group, 3, true, false);
    std::vector<sim::SimFileData> shared;
    shared.reserve(static_cast<size_t>(files));
    for (int i = 0; i < files; ++i) {
      sim::SimFileData f;
      f.id = InfoBenchFileId(i);
      const int kind = i % 3;
      f.name = f.id + (kind == 0 ? u".jpg" : kind == 1 ? u".txt" : u".whiteboard");
      f.fileType = kind == 0 ? 1 : 0;
      f.whiteboard = kind == 2;
      f.owner = u"bo@sim.local";
      f.time = kInfoPanelFileBase + i * 1000LL;
      f.sessions = {group};
      f.hasShareList = true;
      f.shares.emplace_back(group, f.time);
      shared.push_back(std::move(f));
    }
    return host.App().FileContent().AddFiles(std::move(shared)) ? std::string()
                                                                : "the files were refused";
  });
}

void BM_BuildListAndExpandAll(benchmark::State& state) {
  const int files = static_cast<int>(state.range(0));
  bench_sim::Client& client = InfoBenchFilesClient(files);
  if (!bench_sim::Started(state, client)) return;
  CChatMsgInfoController* info = OpenInfoPanel(state, InfoBenchFilesGroup(files));
  if (!info) return;
  CChatMsgInfoPanel* view = info->GetPanel();
  for (auto _ : state) {
    InfoBenchSetAllExpanded(*view, false);
    pt::testing::PumpUntilIdle();
    const auto start = std::chrono::steady_clock::now();
    info->BuildList();
    InfoBenchSetAllExpanded(*view, true);
    state.SetIterationTime(InfoBenchSecondsSince(start));
    const int shown = InfoBenchCountRows(*view, InfoCtl::kSectionFiles, InfoCtl::kKindFile);
    if (shown != kInfoPanelShownFiles) {
      const std::string why = "the files section shows " + std::to_string(shown) + " rows";
      state.SkipWithError(why.c_str());
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * files);
}
BENCHMARK(BM_BuildListAndExpandAll)
    ->Arg(100)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_FileProgressEvents(benchmark::State& state) {
  const int events = static_cast<int>(state.range(0));
  constexpr int kFiles = 100;
  bench_sim::Client& client = InfoBenchFilesClient(kFiles);
  if (!bench_sim::Started(state, client)) return;
  CChatMsgInfoController* info = OpenInfoPanel(state, InfoBenchFilesGroup(kFiles));
  if (!info) return;
  CChatMsgInfoPanel* view = info->GetPanel();
  int header = -1;
  if (!view->FindSectionHeader(InfoCtl::kSectionFiles, &header)) {
    state.SkipWithError("the group has no files section");
    return;
  }
  view->SetSectionExpanded(header, true);
  pt::testing::PumpUntilIdle();
  if (InfoBenchCountRows(*view, InfoCtl::kSectionFiles, InfoCtl::kKindFile) !=
      kInfoPanelShownFiles) {
    state.SkipWithError("the files section does not show thirty rows");
    return;
  }
  // The plain files' ids, newest first as the section shows them: the events go round them.
  std::vector<Vrel::CStringW> shownIds;
  for (int i = kFiles - 1; i >= 0 && shownIds.size() < kInfoPanelShownFiles; --i)
    if (i % 3 != 0) shownIds.emplace_back(InfoBenchFileId(i).c_str());
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (auto _ : state) {
    for (int e = 0; e < events; ++e) {
      tagFileEventInfo event;
      event.kind = 10;
      event.s2 = shownIds[static_cast<size_t>(e) % shownIds.size()];
      event.p = e % 100;
      hub->SendNotification(kNotifyFileEvent, 0, reinterpret_cast<LPARAM>(&event));
    }
  }
  state.SetItemsProcessed(state.iterations() * events);
}
BENCHMARK(BM_FileProgressEvents)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
