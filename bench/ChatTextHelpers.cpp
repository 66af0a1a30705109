// The chat list's group title built from member names (JoinBuddyNames): each member's buddy is
// looked up once and the eight names are picked in walks over the list, so the cost grows
// with the members and no faster:
//  - BM_JoinBuddyNames (a group of 50 or 5,000 bulk members, one preferred name that is a
//    member and one that is none, the id list copied in as the chat list row does): over
//    5,000 members at most 150 times what it costs over 50 (compare /50 and /5000); a walk
//    per removal or a lookup per comparison would cost thousands of times.
// A file name from outside cleaned of a byte sequence (StripSequenceFromFileName, as every
// shared-file row does for the right-to-left override mark) where each removal joins the
// next occurrence:
//  - BM_StripNestedMarks (n times "X" then n times "Y" and two marks, the sequence "XY", n
//    1,000 or 100,000): the longer name costs at most 150 times the shorter (compare /1000
//    and /100000); searching again from the start after each removal costs about 10,000
//    times.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <string>
#include <vector>

#include "chat/input/ChatFileNames.h"
#include "chat/services/ChatTimeHelpers.h"

namespace {

void BM_JoinBuddyNames(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  // One messenger for both sizes, so that only the group differs.
  bench_sim::Client& client = bench_sim::ClientWithSessions(5000, 1);
  if (!bench_sim::Started(state, client)) return;
  ns_kavo_messager::IdList group;
  for (int i = 0; i < members; ++i) group.push_back(bench_sim::BulkJid(i));
  const std::vector<Vrel::CStringW> preferred = {Vrel::CStringW(u"Bulk 49"),
                                                 Vrel::CStringW(u"nobody of the group")};
  {
    ns_kavo_messager::IdList ids = group;
    if (JoinBuddyNames(preferred, ids).Find(u"Bulk 49") != 0) {
      state.SkipWithError("the bulk buddies are not there");
      return;
    }
  }
  long long length = 0;
  for (auto _ : state) {
    ns_kavo_messager::IdList ids = group;
    length += JoinBuddyNames(preferred, ids).GetLength();
  }
  benchmark::DoNotOptimize(length);
  state.SetItemsProcessed(state.iterations() * members);
}
BENCHMARK(BM_JoinBuddyNames)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_StripNestedMarks(benchmark::State& state) {
  const size_t marks = static_cast<size_t>(state.range(0));
  std::u16string name = u"a";
  name.append(marks, u'X').append(marks, u'Y') += u"\u202E\u202E.txt";
  long long length = 0;
  for (auto _ : state) {
    Vrel::CStringW cleaned;
    StripSequenceFromFileName(cleaned, name.c_str(), "XY");
    length += cleaned.GetLength();
  }
  benchmark::DoNotOptimize(length);
}
BENCHMARK(BM_StripNestedMarks)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
