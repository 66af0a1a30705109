// The sample's data for the chat info panel: the user's channel with its chosen poster and
// description, the closed group, the 25-member group and alex's shared image, file and
// whiteboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sim/DataSet.h"

namespace {

const sim::SimSessionData* FindSampleSession(const sim::DataSet& data, const std::u16string& id) {
  const auto& sessions = data.Messenger().sessions;
  auto it = std::find_if(sessions.begin(), sessions.end(),
                         [&id](const sim::SimSessionData& s) { return s.id == id; });
  return it == sessions.end() ? nullptr : &*it;
}

TEST(InfoPanelSampleDataTest, TheGroupsAndAlexsSharedContent) {
  sim::DataSet data;
  std::string error;
  ASSERT_TRUE(data.LoadFile(sim::DataSet::DefaultPath(), &error)) << error;
  const std::u16string me = data.User().jid;

  const sim::SimSessionData* crew = FindSampleSession(data, u"crew-board@channels.sim.local");
  ASSERT_NE(crew, nullptr);
  EXPECT_TRUE(crew->group && crew->channel && !crew->isPublic);
  EXPECT_EQ(crew->owner, me);
  EXPECT_EQ(crew->postingCode, 2);
  EXPECT_EQ(crew->allowedPosters, std::vector<std::u16string>{u"rui@sim.local"});
  EXPECT_FALSE(crew->description.empty());
  EXPECT_EQ(crew->members.size(), 4u);

  const sim::SimSessionData* quiet = FindSampleSession(data, u"quiet-room@groups.sim.local");
  ASSERT_NE(quiet, nullptr);
  EXPECT_TRUE(quiet->closed);

  const sim::SimSessionData* all = FindSampleSession(data, u"all-hands@groups.sim.local");
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->members.size(), 25u);
  EXPECT_NE(std::find(all->members.begin(), all->members.end(), u"p22@sim.local"),
            all->members.end());

  // alex's chat shares at least one image, one other file and one whiteboard.
  int images = 0, files = 0, whiteboards = 0;
  for (const sim::SimFileData& file : data.Files()) {
    if (std::find(file.sessions.begin(), file.sessions.end(), u"alex@sim.local") ==
        file.sessions.end())
      continue;
    if (file.whiteboard) ++whiteboards;
    else if (file.fileType == 1 || file.fileType == 4 || file.fileType == 5) ++images;
    else ++files;
  }
  EXPECT_GE(images, 1);
  EXPECT_GE(files, 1);
  EXPECT_EQ(whiteboards, 1);
}

}  // namespace
