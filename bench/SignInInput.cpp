// The e-mail address check that runs on every key typed into the sign-in page: an address
// of 10,000 characters should cost no more than about ten times one of 1,000 (at most 12
// times), both for a valid address and for a near miss ("a.a.….a@" with no domain dot), so
// the check stays linear where a backtracking pattern would not.

#include <benchmark/benchmark.h>

#include <string>

#include "account/signin/EmailAddress.h"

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

}  // namespace
