// Benchmarks of app cards, signed in on the simulated host so the helpers reach the
// messenger and the phone plug-in as the cards do.
//
// Styled card text: 5,000 backend pieces written into one edit (plain words, bold words, a
// link every tenth piece, a mention every 25th, an address written in the text every 50th)
// against 100 of the same mix. Every piece's number has five digits, so that 50 times the
// pieces is 50 times the text (with numbers of their natural width the larger text would be
// 63 times longer, and its cost with it). The text is
// built once and handed to the edit whole, and each range is formatted at its own cost, so
// the goal is at most 60 times the time of 100 pieces (50 times the work).
//
// Phone numbers in card text: a run of 100,000 digits against 100, with calling available so
// both number patterns run. The matcher keeps what it worked out at each position, so the
// goal is at most 1,500 times, where a backtracking search would cost the square.
//
// A card section of 2,000 field items, built (one item per field of one fields element) and
// laid out in a column 600 wide, against one of 100: each item is made, filled and placed
// once, and the column places its rows in one pass, so the goal is at most 25 times.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "SimBenchClient.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "chat/items/cards/AppTemplateSubBody.h"
#include "chat/items/richtext/RichText.h"
#include "host/IMessageTemplateField.h"
#include "host/IMessageTemplateFields.h"
#include "support/module/SipcallPluginManagerDouble.h"

namespace {

bench_sim::Client& CardBenchClient() { return bench_sim::ClientWithSessions(10, 1); }

std::vector<ns_kavo_messager::TemplateStyledSegment> CardPieces(int count) {
  std::vector<ns_kavo_messager::TemplateStyledSegment> pieces(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    ns_kavo_messager::TemplateStyledSegment& piece = pieces[size_t(i)];
    std::u16string n = bench_sim::Number(i);
    n.insert(0, n.size() < 5 ? 5 - n.size() : 0, u'0');
    piece.text =
        Vrel::CStringW(i % 50 == 20 ? u"see https://b.example/q" + n + u". " : u"word" + n + u" ");
    if (i % 3 == 1) piece.bold = 1;
    if (i % 10 == 5) piece.linkUrl = Vrel::CStringW(u"https://a.example/p" + n);
    if (i % 25 == 7) piece.mentionJid = Vrel::CStringW(u"bulk" + n + u"@sim.local");
  }
  return pieces;
}

void BM_AppendStyledSegments(benchmark::State& state) {
  bench_sim::Client& client = CardBenchClient();
  if (!bench_sim::Started(state, client)) return;
  const std::vector<ns_kavo_messager::TemplateStyledSegment> pieces =
      CardPieces(int(state.range(0)));
  CTextMsgEmojiParser parser;
  for (auto _ : state) {
    CMarkdownUIRichEdit edit;
    std::vector<RichTextSegment> images;
    Vrel::CStringW plain;
    richtext::AppendStyledSegments(&edit, pieces, &parser, images, plain);
    benchmark::DoNotOptimize(edit.GetSegments().size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AppendStyledSegments)->Arg(100)->Arg(5000);

// A plug-in that runs and grants calling, installed for the scope: the grouped pattern runs.
class CCallingScope {
 public:
  CCallingScope() : m_plugins(GetPTUIPluginManager()) {
    m_calling.sipCallAvailable = 1;
    m_old = PluginManagerTestApi::ReplaceSipcallPluginManager(m_plugins, &m_calling);
  }
  ~CCallingScope() { PluginManagerTestApi::ReplaceSipcallPluginManager(m_plugins, m_old); }

 private:
  class CCalling : public pt::test::CSipcallPluginManagerDouble {
   public:
    bool HasCallingCapabilityB() override { return true; }
  };
  CCalling m_calling;
  ptui_plugin_manager* m_plugins;
  ptui_sipcall_plugin_manager* m_old = nullptr;
};

void BM_DetectPhoneNumbersDigitRun(benchmark::State& state) {
  bench_sim::Client& client = CardBenchClient();
  if (!bench_sim::Started(state, client)) return;
  CCallingScope calling;
  const std::u16string digits(size_t(state.range(0)), u'7');
  CMarkdownUIRichEdit edit;
  for (auto _ : state) {
    edit.SetText(digits.c_str());
    edit.ClearSegments();
    richtext::DetectPhoneNumbers(&edit);
    benchmark::DoNotOptimize(edit.GetSegments().size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DetectPhoneNumbersDigitRun)->Arg(100)->Arg(100000);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }

namespace {

class BenchField final : public ns_kavo_messager::IMessageTemplateField {
 public:
  explicit BenchField(int i)
      : key_(u"Key " + bench_sim::Number(i)), value_(u"value " + bench_sim::Number(i)) {}
  int IsShort() override { return 0; }
  bool GetKey(std::u16string& key) override {
    key = key_;
    return true;
  }
  bool GetValue(std::u16string& value) override {
    value = value_;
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
  bool GetHighlightIfMine(int& highlight) override {
    highlight = 0;
    return true;
  }

 private:
  std::u16string key_;
  std::u16string value_;
};

class BenchFields final : public ns_kavo_messager::IMessageTemplateFields {
 public:
  explicit BenchFields(int count) {
    for (int i = 0; i < count; ++i) fields_.push_back(std::make_unique<BenchField>(i));
  }
  int GetType() override { return ns_kavo_messager::TemplateElement_Fields; }
  void GetFallbackText(std::u16string& text) override { text.clear(); }
  bool IsSupported() override { return true; }
  bool GetId(std::u16string& id) override {
    id = u"bench-fields";
    return true;
  }
  bool GetFields(std::vector<ns_kavo_messager::IMessageTemplateField*>& fields) override {
    fields.clear();
    for (const auto& field : fields_) fields.push_back(field.get());
    return true;
  }

 private:
  std::vector<std::unique_ptr<BenchField>> fields_;
};

void BM_CardSectionFields(benchmark::State& state) {
  bench_sim::Client& client = CardBenchClient();
  if (!bench_sim::Started(state, client)) return;
  BenchFields element(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Only the build and the layout are timed: the window's teardown is not the section's.
    state.PauseTiming();
    auto pm = std::make_unique<DuiLib::CPaintManagerUI>();
    auto* root = new DuiLib::CVerticalLayoutUI;
    pm->AttachDialog(root);
    state.ResumeTiming();
    auto* section = new CAppTemplateSubBody(pm.get(), nullptr);
    root->Add(section);
    section->AddFieldsElement(&element);
    section->UpdateContentsInset();
    section->SetPos(RECT{0, 0, 600, 100000});
    benchmark::DoNotOptimize(section->GetFixedHeight(true));
    state.PauseTiming();
    pm.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CardSectionFields)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
