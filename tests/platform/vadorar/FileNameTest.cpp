#include "vadorar/FileName.h"

#include <gtest/gtest.h>

namespace {

TEST(CFileName, MakeSlashEndsWithExactlyOneSeparator) {
  struct Row {
    const char* name;
    const WCHAR* path;
    const WCHAR* want;
  };
  const Row rows[] = {
      {"folder", u"C:\\app", u"C:\\app\\"},
      {"already", u"C:\\app\\", u"C:\\app\\"},
      {"doubled", u"C:\\app\\\\", u"C:\\app\\"},
      {"forward slash", u"C:/app/", u"C:/app\\"},
      {"drive", u"C:", u"C:\\"},
      {"empty stays empty", u"", u""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Vrel::CFileName f(r.path);
    EXPECT_EQ(f.MakeSlash(), r.want);
    Vrel::CStringW s(r.path);
    Vrel::CFileName::MakeSlash(s);
    EXPECT_EQ(s, r.want);
  }
}

}  // namespace
