// The e-mail address check that runs on every key typed into the sign-in page: an address
// of 10,000 characters should cost no more than about ten times one of 1,000 (at most 12
// times), both for a valid address and for a near miss ("a.a.….a@" with no domain dot), so
// the check stays linear where a backtracking pattern would not. The mobile-number check
// (a number padded with blanks) and the government-host test (a long chain of labels) of
// 100,000 characters should cost at most 12 times one of 10,000. Refilling the single-sign-on
// company-domain chooser with 1,000 suffixes should cost at most 15 times 100 (one pass).

#include <benchmark/benchmark.h>

#include <string>

#include "account/signin/EmailAddress.h"
#include "SimBenchClient.h"
#include "account/signin/FTEWindowEx.h"
#include "account/signin/SsoDomain.h"
#include "module/YLWndContainer.h"

namespace {

std::u16string ValidAddress(size_t length) {
  std::u16string local;
  while (local.size() + 12 < length) local += u"a.";
  local += u"a";
  return local + u"@example.com";
}

std::u16string NearMiss(size_t length) {
  std::u16string text;
  while (text.size() + 3 < length) text += u"a.";
  return text + u"a@";
}

void BM_ValidAddress(benchmark::State& state) {
  const std::u16string text = ValidAddress(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    if (!IsValidEmailAddress(text)) state.SkipWithError("a valid address was refused");
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ValidAddress)->Arg(1000)->Arg(10000);

void BM_NearMiss(benchmark::State& state) {
  const std::u16string text = NearMiss(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    if (IsValidEmailAddress(text)) state.SkipWithError("a near miss was accepted");
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_NearMiss)->Arg(1000)->Arg(10000);

std::u16string PaddedMobileNumber(size_t length) {
  const std::u16string number = u"1 3800 138 000";
  const size_t pad = length > number.size() ? (length - number.size()) / 2 : 0;
  return std::u16string(pad, u' ') + number + std::u16string(pad, u' ');
}

void BM_MobileNumber(benchmark::State& state) {
  const std::u16string text = PaddedMobileNumber(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    if (!IsValidMobileNumber(text)) state.SkipWithError("a valid number was refused");
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_MobileNumber)->Arg(10000)->Arg(100000);

std::u16string LongGovernmentHost(size_t length) {
  std::u16string host = u"https://";
  while (host.size() + 16 < length) host += u"a.";
  return host + u"gov.sim.local/x";
}

void BM_HostInDomain(benchmark::State& state) {
  const std::u16string text = LongGovernmentHost(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    if (IsHostInDomain(text, u"gov.sim.local") != 1) state.SkipWithError("the host was refused");
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_HostInDomain)->Arg(10000)->Arg(100000);

void BM_FillSsoDomainCombo(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  bench_sim::Client& client = bench_sim::ClientWith(-64, count, [count](sim::SimHost& host) {
    std::vector<std::u16string> suffixes;
    for (int i = 0; i < count; ++i)
      suffixes.push_back(u".s" + bench_sim::Number(i) +
                         (i % 2 ? u".gov.sim.local" : u".sim.local"));
    host.App().SsoState().SetSuffixes(std::move(suffixes));
    return std::string();
  });
  CFTEWindowEx* window = CYLWndContainer::GetInstance()->GetSignInWindow();
  if (!client.Error().empty() || !window) {
    state.SkipWithError(client.Error().empty() ? "no sign-in window" : client.Error().c_str());
    return;
  }
  window->FillSsoDomainCombo(u"", false);
  for (auto _ : state) window->FillSsoDomainCombo(u"", true);
}
BENCHMARK(BM_FillSsoDomainCombo)->Arg(100)->Arg(1000);

}  // namespace

// The module's client is shut down once every benchmark ran.
int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
