// The driver of a fuzz target where the fuzzing engine is not available: every file named
// on the command line, and every file of every folder named (in name order), is given to
// the target once. Options in the engine's form ("-runs=0") are accepted and ignored, so
// the corpus replay has one command line whichever way the target was built.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

bool Run(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "replay: cannot read %s\n", file.c_str());
    return false;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  // A copy of exactly the input's size, so a read past its end is seen by the sanitizers.
  std::vector<uint8_t> input(bytes);
  std::printf("Running: %s\n", file.c_str());
  std::fflush(stdout);
  LLVMFuzzerTestOneInput(input.empty() ? nullptr : input.data(), input.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.starts_with("-")) continue;
    std::error_code error;
    if (std::filesystem::is_directory(arg, error)) {
      std::vector<std::filesystem::path> inFolder;
      for (const auto& entry : std::filesystem::directory_iterator(arg, error))
        if (entry.is_regular_file(error)) inFolder.push_back(entry.path());
      std::sort(inFolder.begin(), inFolder.end());
      files.insert(files.end(), inFolder.begin(), inFolder.end());
    } else {
      files.emplace_back(arg);
    }
  }
  LLVMFuzzerTestOneInput(nullptr, 0);  // the empty input, as the engine starts with it
  int failed = 0;
  for (const auto& file : files)
    if (!Run(file)) ++failed;
  std::printf("replay: %zu inputs, %d unreadable\n", files.size(), failed);
  return failed == 0 ? 0 : 1;
}
