#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "vadorar/ModuleMessages.h"

namespace {

std::unique_ptr<CYLMBMessage> Make(int kind) {
  switch (kind) {
    case 0: return std::make_unique<CYLMBMessage_NotifyClientRegistry>();
    case 1: return std::make_unique<CYLMBMessage_NotifyClientUnRegistry>();
    case 2: return std::make_unique<CYLMBMessage_NotifyAfterInit>();
    default: return std::make_unique<CYLMBMessage_NotifyBeforeTerm>();
  }
}

TEST(ModuleMessageParseTest, EachMessageParsesItsOwnPayloadOnly) {
  const char* names[] = {kYLMBMsg_NotifyClientRegistry, kYLMBMsg_NotifyClientUnRegistry,
                         kYLMBMsg_NotifyAfterInit, kYLMBMsg_NotifyBeforeTerm};
  for (int kind = 0; kind < 4; ++kind) {
    for (int payloadKind = 0; payloadKind < 4; ++payloadKind) {
      SCOPED_TRACE(std::string(names[kind]) + " <- " + names[payloadKind]);
      tagYLMBMessageData data =
          MakeYLMBMessageData(names[payloadKind], "com.Yalder.module.PTUI", 42);
      auto msg = Make(kind);
      EXPECT_STREQ(msg->GetName(), names[kind]);
      bool parsed = msg->ParseMsg(&data);
      EXPECT_EQ(parsed, kind == payloadKind);
      EXPECT_STREQ(msg->GetModuleId(), parsed ? "com.Yalder.module.PTUI" : "");
      EXPECT_EQ(msg->GetParam(), parsed ? 42 : 0);
    }
  }
}

TEST(ModuleMessageParseTest, RefusesNullWrongSizeAndAlteredNames) {
  struct Row {
    const char* name;
    void (*alter)(tagYLMBMessageData&);
  };
  const Row rows[] = {
      {"size one short", [](tagYLMBMessageData& d) { d.cbSize -= 1; }},
      {"size zero", [](tagYLMBMessageData& d) { d.cbSize = 0; }},
      {"size larger", [](tagYLMBMessageData& d) { d.cbSize += 8; }},
      {"name differs in case", [](tagYLMBMessageData& d) { d.szName[10] = 'k'; }},
      {"name with a suffix", [](tagYLMBMessageData& d) { std::strcat(d.szName, "X"); }},
      {"name empty", [](tagYLMBMessageData& d) { d.szName[0] = 0; }},
      {"name unterminated",
       [](tagYLMBMessageData& d) { std::memset(d.szName, 'a', sizeof(d.szName)); }},
      {"module id unterminated",
       [](tagYLMBMessageData& d) { std::memset(d.szModuleId, 'a', sizeof(d.szModuleId)); }},
  };
  CYLMBMessage_NotifyAfterInit msg;
  EXPECT_FALSE(msg.ParseMsg(nullptr));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tagYLMBMessageData data = MakeYLMBMessageData(kYLMBMsg_NotifyAfterInit);
    row.alter(data);
    EXPECT_FALSE(msg.ParseMsg(&data));
  }
  // A payload shorter than the record is refused by its size before the rest is read.
  DWORD tiny = 4;
  EXPECT_FALSE(msg.ParseMsg(&tiny));
  tagYLMBMessageData good = MakeYLMBMessageData(kYLMBMsg_NotifyAfterInit);
  EXPECT_TRUE(msg.ParseMsg(&good));
}

TEST(ModuleMessageParseTest, ANameTooLongForTheRecordNeverParses) {
  std::string longName(100, 'n');
  tagYLMBMessageData data = MakeYLMBMessageData(longName.c_str());
  EXPECT_EQ(std::strlen(data.szName), sizeof(data.szName) - 1);
  CYLMBMessage_NotifyBeforeTerm msg;
  EXPECT_FALSE(msg.ParseMsg(&data));
}

}  // namespace
