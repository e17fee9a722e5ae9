// What a player on Windows reads when the game cannot start: asked for SDL's
// invisible video driver, odnushka.exe shows its failure box, in Russian
// first, with the cause below, and ends with status 1 once it is closed.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

BOOL CALLBACK collect_text(HWND child, LPARAM into) {
  wchar_t text[1024] = {};
  GetWindowTextW(child, text, 1024);
  *reinterpret_cast<std::wstring*>(into) += text + std::wstring(L"\n");
  return TRUE;
}

TEST(FailureBox, TellsThePlayerInRussianWithTheCauseBelow) {
  SetEnvironmentVariableA("SDL_VIDEODRIVER", "dummy");
  STARTUPINFOA start{.cb = sizeof(STARTUPINFOA)};
  PROCESS_INFORMATION game{};
  char command[] = "odnushka.exe";
  ASSERT_TRUE(CreateProcessA(ODNUSHKA_EXE, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &game));
  SetEnvironmentVariableA("SDL_VIDEODRIVER", nullptr);

  // The box, once the game has put it up (or the game gone without one).
  HWND box = nullptr;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!box && WaitForSingleObject(game.hProcess, 0) == WAIT_TIMEOUT && std::chrono::steady_clock::now() < deadline) {
    box = FindWindowW(L"#32770", L"Однушка");
    if (!box) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_NE(box, nullptr) << "no failure box came up";
  std::wstring text;
  // The box's controls are there once it is shown.
  while (text.find(L"Odnushka could not start") == std::wstring::npos && std::chrono::steady_clock::now() < deadline) {
    text.clear();
    EnumChildWindows(box, collect_text, reinterpret_cast<LPARAM>(&text));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_NE(text.find(L"Однушка не смогла запуститься."), std::wstring::npos);
  EXPECT_NE(text.find(L"Попробуйте запустить её ещё раз."), std::wstring::npos);
  EXPECT_NE(
      text.find(L"Odnushka could not start: no display: SDL_VIDEODRIVER asks for SDL's invisible 'dummy' video driver"),
      std::wstring::npos);
  EXPECT_LT(text.find(L"Однушка не смогла"), text.find(L"Odnushka could not start")) << "Russian first";

  PostMessageW(box, WM_CLOSE, 0, 0);
  ASSERT_EQ(WaitForSingleObject(game.hProcess, 60000), WAIT_OBJECT_0) << "the game goes once its box is closed";
  DWORD status = 0;
  GetExitCodeProcess(game.hProcess, &status);
  EXPECT_EQ(status, 1u);
  CloseHandle(game.hThread);
  CloseHandle(game.hProcess);
}

}  // namespace
