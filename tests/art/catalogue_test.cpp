// Every picture the build drew matches its catalogue entry.

#include "assets/catalogue.h"

#include <gtest/gtest.h>

#include "art_fixture.h"
#include "assets/embedded.h"

namespace {

using odnushka::assets::catalogue;

TEST(Catalogue, EveryPictureHasItsSizePaletteColoursAndTransparentEntry) {
  for (const auto& listed : catalogue) {
    SCOPED_TRACE(std::string(listed.name));
    auto picture = art::load(std::string(listed.name) + ".gif");
    // load marks the test failed but still returns null, so the reads below have to be stopped
    // here.
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, listed.width);
    EXPECT_EQ(picture->height, listed.height);
    EXPECT_EQ(art::stored_palette_entries(std::string(listed.name) + ".gif"), listed.palette_entries);
    EXPECT_EQ(picture->transparent, listed.transparent);
    // Colours are counted by value, so two palette entries of one colour count once.
    EXPECT_EQ(int(art::opaque_colours(*picture).size()), listed.colours_used);
    // A negative value means no clear entry and can't serve as an index.
    if (listed.transparent >= 0) {
      EXPECT_EQ(picture->palette[std::size_t(listed.transparent)], 0xFFFFFFu);
    }
  }
}

// The build embeds what the generator drew, by the names the game asks for.
TEST(Catalogue, EveryPictureIsBuiltInAsDrawn) {
  std::vector<std::string> files;
  for (const auto& listed : catalogue) files.push_back(std::string(listed.name) + ".gif");
  files.push_back(std::string(odnushka::assets::window_icon_name) + ".ico");
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    // Built-in names have no extension: start-menu.gif is looked up as start-menu.
    const auto embedded = odnushka::assets::find(odnushka::assets::pictures, file.substr(0, file.rfind('.')));
    const std::vector<unsigned char> drawn = art::read_file(file);
    ASSERT_FALSE(drawn.empty());
    // With both ends given, the lengths are compared too.
    EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), drawn.begin(), drawn.end()));
  }
  // Each listed file was matched above, so equal totals rule out a built-in picture the list
  // doesn't have.
  EXPECT_EQ(odnushka::assets::pictures.size(), files.size());
}

}  // namespace
