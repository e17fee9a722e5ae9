// Every picture the build drew matches its catalogue entry.

#include <gtest/gtest.h>

#include "art_fixture.h"
#include "assets/catalogue.h"

namespace {

using odnushka::assets::catalogue;

TEST(Catalogue, EveryPictureHasItsSizePaletteColoursAndTransparentEntry) {
  for (const auto& spec : catalogue) {
    SCOPED_TRACE(std::string(spec.name));
    auto picture = art::load(std::string(spec.name) + ".gif");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, spec.width);
    EXPECT_EQ(picture->height, spec.height);
    EXPECT_EQ(art::stored_palette_entries(std::string(spec.name) + ".gif"), spec.palette_entries);
    EXPECT_EQ(picture->transparent, spec.transparent);
    EXPECT_EQ(int(art::opaque_colours(*picture).size()), spec.colours_used);
    if (spec.transparent >= 0) {
      EXPECT_EQ(picture->palette[std::size_t(spec.transparent)], 0xFFFFFFu);
    }
  }
}

}  // namespace
