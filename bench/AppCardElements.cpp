// Benchmarks of the elements of app cards, signed in on the simulated host.
//
// A card body of 100 sections of 10 message elements each, built (every section made, its
// items made and filled) and laid out in a column 600 wide, against one of 10 sections: each
// item is made, filled and placed once, so the goal is at most 15 times (10 times the work).
//
// A select of the user's groups loading its options from 2,000 group sessions, against 200:
// the groups are read once and sorted once, so the goal is at most 20 times (10 times the
// work, and the sort's logarithm).
//
// A group select deciding whether it takes typing, with 10,000 group sessions against 10: it
// reads only as many groups as it takes to pass the limit, so the goal is at most 2 times.

#include <benchmark/benchmark.h>

#include <json/json.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SimBenchClient.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/items/cards/AppTemplateDropdownItem.h"
#include "chat/items/cards/AppTemplateSubBody.h"
#include "host/IMessageTemplateMessage.h"
#include "host/IMessageTemplateSelect.h"
#include "sim/DataSet.h"

namespace {

class BenchMessage final : public ns_kavo_messager::IMessageTemplateMessage {
 public:
  explicit BenchMessage(int i) : text_(u"Section text " + bench_sim::Number(i)) {}
  int GetType() override { return ns_kavo_messager::TemplateElement_Message; }
  void GetFallbackText(std::u16string& text) override { text.clear(); }
  bool IsSupported() override { return true; }
  bool GetId(std::u16string& id) override {
    id = u"bench-message";
    return true;
  }
  bool GetText(std::u16string& text) override {
    text = text_;
    return true;
  }
  bool GetStyledSegments(std::vector<ns_kavo_messager::TemplateStyledSegment>&) override {
    return false;
  }
  ns_kavo_messager::IMessageTemplateStyle* GetStyle() override { return nullptr; }
  bool IsEditable() override { return false; }
  bool GetLinkUrl(std::u16string& url) override {
    url.clear();
    return false;
  }

 private:
  std::u16string text_;
};

void BM_CardSectionsBuildAndLayout(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWithSessions(10, 1);
  if (!bench_sim::Started(state, client)) return;
  constexpr int kElementsPerSection = 10;
  std::vector<std::unique_ptr<BenchMessage>> messages;
  for (int i = 0; i < kElementsPerSection; ++i)
    messages.push_back(std::make_unique<BenchMessage>(i));
  const int sections = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Only the build and the layout are timed: the window's teardown is not the card's.
    state.PauseTiming();
    auto pm = std::make_unique<DuiLib::CPaintManagerUI>();
    auto* root = new DuiLib::CVerticalLayoutUI;
    pm->AttachDialog(root);
    state.ResumeTiming();
    for (int s = 0; s < sections; ++s) {
      auto* section = new CAppTemplateSubBody(pm.get(), nullptr);
      root->Add(section);
      for (const auto& message : messages) section->AddMessageElement(message.get());
      section->UpdateContentsInset();
    }
    root->SetPos(RECT{0, 0, 600, 1000000});
    benchmark::DoNotOptimize(root->GetCount());
    state.PauseTiming();
    pm.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CardSectionsBuildAndLayout)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// A select of the user's groups.
class BenchGroupSelect final : public ns_kavo_messager::IMessageTemplateSelect {
 public:
  int GetType() override { return ns_kavo_messager::TemplateElement_Select; }
  void GetFallbackText(std::u16string& text) override { text.clear(); }
  bool IsSupported() override { return true; }
  bool GetId(std::u16string& id) override {
    id = u"bench-groups";
    return true;
  }
  bool GetText(std::u16string& label) override {
    label = u"Group";
    return true;
  }
  ns_kavo_messager::IMessageTemplateStyle* GetStyle() override { return nullptr; }
  bool GetSelectedOptions(std::vector<ns_kavo_messager::TemplateSelectOption>& options) override {
    options.clear();
    return true;
  }
  bool GetOptionSource(ns_kavo_messager::TemplateOptionSource& source) override {
    source = {};
    source.type = MyGroups;
    return true;
  }
};

// A client whose data set also holds `groups` group sessions, named out of order.
bench_sim::Client& ClientWithGroups(int groups) {
  return bench_sim::ClientWith(
      -groups, 0, [](sim::SimHost&) { return std::string(); },
      [groups](sim::DataSet& data, std::string* error) {
        std::ifstream in(sim::DataSet::DefaultPath());
        Json::Value root;
        std::string errors;
        if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &root, &errors)) {
          *error = "the sample data set did not read: " + errors;
          return false;
        }
        for (int i = 0; i < groups; ++i) {
          Json::Value session;
          session["id"] = "bench-group-" + std::to_string(i) + "@groups.sim.local";
          session["group"] = true;
          session["name"] = "Group " + std::to_string((i * 7919) % groups);
          session["members"].append("alex@sim.local");
          root["sessions"].append(session);
        }
        return data.LoadText(Json::writeString(Json::StreamWriterBuilder(), root), "bench groups",
                             error);
      });
}

// The select's item, in a window of its own; null, with the benchmark skipped, without one.
struct GroupSelectScene {
  CRowBuilderCallback callback{nullptr};
  std::unique_ptr<DuiLib::CPaintManagerUI> pm = std::make_unique<DuiLib::CPaintManagerUI>();
  BenchGroupSelect element;
  CAppTemplateDropdownItem* item = nullptr;
  GroupSelectScene() {
    auto* root = new DuiLib::CVerticalLayoutUI;
    pm->AttachDialog(root);
    item = new CAppTemplateDropdownItem(pm.get(), &callback);
    root->Add(item);
    item->SetSelectElement(&element);
  }
};

void BM_GroupSelectLoadOptions(benchmark::State& state) {
  bench_sim::Client& client = ClientWithGroups(static_cast<int>(state.range(0)));
  if (!bench_sim::Started(state, client)) return;
  GroupSelectScene scene;
  DuiLib::CComboUI* combo =
      dynamic_cast<DuiLib::CComboUI*>(scene.item->FindSubControl(u"combox_dropdown"));
  for (auto _ : state) {
    scene.item->LoadGroupOptions();
    benchmark::DoNotOptimize(combo ? combo->GetCount() : 0);
  }
  if (!combo || combo->GetCount() < state.range(0))
    state.SkipWithError("the groups were not loaded");
}
BENCHMARK(BM_GroupSelectLoadOptions)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_GroupSelectSearchMode(benchmark::State& state) {
  bench_sim::Client& client = ClientWithGroups(static_cast<int>(state.range(0)));
  if (!bench_sim::Started(state, client)) return;
  GroupSelectScene scene;
  for (auto _ : state) {
    scene.item->UpdateSearchMode();
    benchmark::DoNotOptimize(scene.item->GetSelectedText());
  }
}
BENCHMARK(BM_GroupSelectSearchMode)->Arg(10)->Arg(10000);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
