// What Windows knows of the program's windows, asked from outside as another program would:
// the visible top-level window with a caption, its owner window (which keeps it above the
// owner and gives it no taskbar button of its own), whether it asks for a taskbar button
// anyway, and which window is in the foreground (has the keyboard).
// Usage: fwx-window-probe CAPTION      prints "owner: <caption>" (or "owner: none"),
//                                       "taskbar button: yes|no", "foreground: <caption>"
//        fwx-window-probe --foreground prints "foreground: <caption>"
//        fwx-window-probe --click CAPTION  clicks the window near a corner no other window
//                                       covers, as a person clicks it, and prints a
//                                       "foreground: <caption>" line for each window in the
//                                       foreground from then on, until the clicked window has
//                                       been there and another followed it (at most 10 s)
// Exit status 0, or 1 when no visible window has the caption.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::wstring captionOf(HWND window) {
  if (window == nullptr) return L"none";
  wchar_t text[512] = {};
  GetWindowTextW(window, text, static_cast<int>(std::size(text)));
  return text;
}

struct Search {
  std::wstring caption;
  HWND found = nullptr;
};

BOOL CALLBACK visitWindow(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  if (IsWindowVisible(window) && captionOf(window) == search->caption) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

HWND windowCaptioned(const std::wstring& caption) {
  Search search{caption};
  EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void print(const char* what, const std::wstring& text) {
  // UTF-8 on standard output, as the scripts that read it expect.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
  std::printf("%s: %s\n", what, bytes.c_str());
}

}  // namespace

// A point near a corner of the window's own area that no other window covers, or nothing.
bool freeSpot(HWND window, POINT& spot) {
  RECT area{};
  GetClientRect(window, &area);
  const int inset = 16;
  const POINT corners[] = {{area.left + inset, area.bottom - inset},
                           {area.right - inset, area.bottom - inset},
                           {area.left + inset, area.top + inset},
                           {area.right - inset, area.top + inset}};
  for (POINT corner : corners) {
    ClientToScreen(window, &corner);
    if (GetAncestor(WindowFromPoint(corner), GA_ROOT) == window) {
      spot = corner;
      return true;
    }
  }
  return false;
}

// Clicks the window and follows the foreground window from then on (see the usage above).
int clickAndFollow(HWND window) {
  POINT spot{};
  if (!freeSpot(window, spot)) {
    print("every corner is covered of", captionOf(window));
    return 1;
  }
  SetCursorPos(spot.x, spot.y);
  INPUT presses[2] = {};
  presses[0].type = presses[1].type = INPUT_MOUSE;
  presses[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  presses[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, presses, sizeof(INPUT));
  HWND shown = nullptr;
  bool clickedCame = false;
  for (const ULONGLONG deadline = GetTickCount64() + 10000; GetTickCount64() < deadline; Sleep(1)) {
    const HWND now = GetForegroundWindow();
    if (now == shown) continue;
    shown = now;
    print("foreground", captionOf(now));
    std::fflush(stdout);
    if (now == window) {
      clickedCame = true;
    } else if (clickedCame) {
      break;
    }
  }
  return 0;
}

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wstring(argv[1]) == L"--click") {
    const HWND window = windowCaptioned(argv[2]);
    if (window == nullptr) {
      print("no visible window captioned", argv[2]);
      return 1;
    }
    return clickAndFollow(window);
  }
  if (argc == 2 && std::wstring(argv[1]) == L"--foreground") {
    print("foreground", captionOf(GetForegroundWindow()));
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: fwx-window-probe CAPTION | --foreground | --click CAPTION\n");
    return 2;
  }
  const HWND window = windowCaptioned(argv[1]);
  if (window == nullptr) {
    print("no visible window captioned", argv[1]);
    return 1;
  }
  print("owner", captionOf(GetWindow(window, GW_OWNER)));
  const LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
  std::printf("taskbar button: %s\n",
              (extended & WS_EX_APPWINDOW) != 0 || GetWindow(window, GW_OWNER) == nullptr ? "yes" : "no");
  print("foreground", captionOf(GetForegroundWindow()));
  return 0;
}
