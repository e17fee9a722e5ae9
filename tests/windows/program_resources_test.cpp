// What Explorer and Alt+Tab read of odnushka.exe: its first icon group, with
// an image for every size they show, each one an icon Windows can make.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// An icon group as the resource holds it: a header of three words, then a
// packed 14-byte entry an image.
struct GroupEntry {
  int size;
  int bits;
  int id;
};

std::vector<GroupEntry> entries(const std::uint8_t* group, DWORD bytes) {
  std::vector<GroupEntry> found;
  if (bytes < 6) return found;
  const int count = group[4] | group[5] << 8;
  for (int i = 0; i < count && 6u + 14u * (i + 1) <= bytes; ++i) {
    const std::uint8_t* e = group + 6 + 14 * i;
    found.push_back({e[0] == 0 ? 256 : e[0], e[6] | e[7] << 8, e[12] | e[13] << 8});
  }
  return found;
}

TEST(ProgramResources, TheIconGroupHoldsEverySizeExplorerShows) {
  HMODULE exe = LoadLibraryExA(ODNUSHKA_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(exe, nullptr) << "cannot open " << ODNUSHKA_EXE;
  HRSRC group = FindResourceA(exe, MAKEINTRESOURCEA(1), RT_GROUP_ICON);
  ASSERT_NE(group, nullptr);
  const auto* group_bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(exe, group)));
  const std::vector<GroupEntry> images = entries(group_bytes, SizeofResource(exe, group));

  std::vector<int> sizes;
  for (const GroupEntry& image : images) {
    sizes.push_back(image.size);
    HRSRC icon = FindResourceA(exe, MAKEINTRESOURCEA(image.id), RT_ICON);
    ASSERT_NE(icon, nullptr) << image.size << " px";
    std::vector<BYTE> bits(SizeofResource(exe, icon));
    std::memcpy(bits.data(), LockResource(LoadResource(exe, icon)), bits.size());
    HICON made = CreateIconFromResourceEx(bits.data(), DWORD(bits.size()), TRUE, 0x00030000, image.size,
                                          image.size, LR_DEFAULTCOLOR);
    EXPECT_NE(made, nullptr) << "the " << image.size << " px image is no icon Windows can make";
    if (made) DestroyIcon(made);
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 256}));
  FreeLibrary(exe);
}

}  // namespace
