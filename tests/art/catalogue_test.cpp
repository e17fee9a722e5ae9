// Every picture the build drew matches its catalogue entry.

#include <gtest/gtest.h>

#include "art_fixture.h"
#include "assets/catalogue.h"

namespace {

using odnushka::assets::catalogue;

TEST(Catalogue, EveryPictureHasItsSizePaletteColoursAndTransparentEntry) {
  for (const auto& listed : catalogue) {
    SCOPED_TRACE(std::string(listed.name));
    auto picture = art::load(std::string(listed.name) + ".gif");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, listed.width);
    EXPECT_EQ(picture->height, listed.height);
    EXPECT_EQ(art::stored_palette_entries(std::string(listed.name) + ".gif"), listed.palette_entries);
    EXPECT_EQ(picture->transparent, listed.transparent);
    EXPECT_EQ(int(art::opaque_colours(*picture).size()), listed.colours_used);
    if (listed.transparent >= 0) {
      EXPECT_EQ(picture->palette[std::size_t(listed.transparent)], 0xFFFFFFu);
    }
  }
}

}  // namespace
