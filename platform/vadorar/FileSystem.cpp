#include "vadorar/FileSystem.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "win32/Path.h"
#include "win32/Utf.h"

int vrel_fs_read(const WCHAR* path, Vrel::CStringA& bytes) {
  bytes.Empty();
  if (!path || !*path) return 0;
  std::string native;
  if (!pt::ResolvePath(pt::WideView(path), &native)) return 0;
  std::error_code failed;
  if (!std::filesystem::is_regular_file(native, failed)) return 0;
  std::ifstream in(native, std::ios::binary);
  if (!in) return 0;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return 0;
  bytes = Vrel::CStringA(std::move(content));
  return 1;
}
