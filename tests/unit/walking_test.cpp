// Walking: each row starts the walker somewhere, presses keys, and says where
// he stands and which way he faces afterwards.

#include <gtest/gtest.h>

#include <vector>

#include "support/game_fixture.h"
#include "toolkit/keys.h"

namespace {

using namespace toolkit::keys;
using support::Game;

// Drives the walker through a table of key sequences and checks his position and picture after
// each. Every row gets a game of its own: the walker is put at the row's start, the keys are
// pressed in order, and the end position, the facing and the active screen are compared. A last
// test covers the untouched start and a held key.
enum class Pose { front, back, left, right };

// The keys are pressed in list order, each pair as many times as it says. The pose is the way he
// faces after the last key, and a key that only turns him still changes it.
struct Walk {
  const char* what;
  float left, top;
  std::vector<std::pair<int, int>> keys;  // key, times
  float end_left, end_top;
  Pose pose;
};

// A step is 200 twips and limits apply after it: twelve Up from 3960 give 1560, but from 1440 one
// Left would reach 1240 and is set to 1400. Repeats past a limit stay there, as with 16 Right from
// 3600, which would give 6800 and end at 6600.
const Walk walks[] = {
    {"twelve Up from the start reach the passage's row", 3600, 3960, {{up, 12}}, 3600, 1560, Pose::back},
    {"then eleven Left reach the toilet", 3600, 3960, {{up, 12}, {left, 11}}, 1400, 1560, Pose::left},
    {"Left against the passage wall turns him only", 1400, 1560, {{left, 1}}, 1400, 1560, Pose::left},
    {"the other step grid meets the toilet by rule 8", 1440, 1560, {{left, 1}}, 1400, 1560, Pose::left},
    {"at Top 1560 Left enters the passage", 3600, 1560, {{left, 2}}, 3200, 1560, Pose::left},
    {"at Top 1760 Left stops at the desk", 3600, 1760, {{left, 2}}, 3240, 1760, Pose::left},
    {"Down in the passage moves him up to 1400", 1400, 1560, {{down, 1}}, 1400, 1400, Pose::front},
    {"Down in the passage from 1440", 2040, 1440, {{down, 1}}, 2040, 1400, Pose::front},
    {"Up at 1160 before the mattress moves him down to 1200", 3600, 1160, {{up, 1}}, 3600, 1200, Pose::back},
    {"Up from the start stops before the mattress", 3600, 3960, {{up, 20}}, 3600, 1200, Pose::back},
    {"the right side reaches the door", 5600, 1160, {{up, 2}}, 5600, 840, Pose::back},
    {"in front of the door Left stops at 5400", 5600, 840, {{left, 3}}, 5400, 840, Pose::left},
    {"at 1160 Left runs along the mattress into the passage", 5600, 1160, {{left, 25}}, 1400, 1160, Pose::left},
    {"Left 5400 is outside rule 6", 5400, 1160, {{up, 1}}, 5400, 960, Pose::back},
    {"Down at the front edge", 3600, 4560, {{down, 1}}, 3600, 4560, Pose::front},
    {"Right at the fridge", 6600, 3000, {{right, 1}}, 6600, 3000, Pose::right},
    {"Right along the floor", 3600, 3960, {{right, 16}}, 6600, 3960, Pose::right},
    {"Down from the start", 3600, 3960, {{down, 5}}, 3600, 4560, Pose::front},
    {"other keys do nothing", 3600, 3960, {{65, 1}, {space, 1}, {escape, 1}, {tab, 1}, {36, 1}, {41, 1}}, 3600, 3960,
     Pose::back},
    {"Enter on open floor does nothing", 4400, 3160, {{enter, 3}}, 4400, 3160, Pose::back},
};

TEST(Walking, KeysMoveTurnAndClampTheWalker) {
  for (const Walk& w : walks) {
    SCOPED_TRACE(w.what);
    Game g;
    g.put_walker(w.left, w.top);
    for (auto [key, times] : w.keys) g.press(key, times);
    EXPECT_EQ(g.walker().left(), w.end_left);
    EXPECT_EQ(g.walker().top(), w.end_top);
    // Indexed by the pose, so the names must stay in the order of Pose's values: front is Image3,
    // back Image4, left Image5, right Image6.
    const char* holder[] = {"Image3", "Image4", "Image5", "Image6"};
    EXPECT_EQ(*g.walker().picture(), *g.room().image(holder[int(w.pose)]).picture());
    // No row may seat him, put him to bed or open another screen on the way.
    EXPECT_TRUE(g.walker().visible());
    EXPECT_EQ(g.app.active(), &g.room());
  }
}

TEST(Walking, StartsInTheBackPoseAndHeldKeysStepOncePerRepeat) {
  Game g;
  EXPECT_EQ(g.walker().left(), 3600);
  EXPECT_EQ(g.walker().top(), 3960);
  EXPECT_EQ(*g.walker().picture(), *g.room().image("Image4").picture());
  EXPECT_EQ(g.walker().width(), 870);
  EXPECT_EQ(g.walker().height(), 2475);
  // The first key down and its four repeats make five steps of 200, from 3600 to 4600; the release
  // adds none.
  g.driver.key_down(right);
  for (int i = 0; i < 4; ++i) g.driver.key_down(right, true);
  g.driver.key_up(right);
  EXPECT_EQ(g.walker().left(), 4600);
}

}  // namespace
