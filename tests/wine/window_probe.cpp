// What Windows knows of the program's windows, asked from outside as another program would:
// the visible top-level window with a caption, its owner window (which keeps it above the
// owner and gives it no taskbar button of its own), whether it asks for a taskbar button
// anyway, and which window is in the foreground (has the keyboard).
// Usage: fwx-window-probe CAPTION      prints "owner: <caption>" (or "owner: none"),
//                                       "taskbar button: yes|no", "foreground: <caption>"
//        fwx-window-probe --foreground prints "foreground: <caption>"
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

int wmain(int argc, wchar_t** argv) {
  if (argc == 2 && std::wstring(argv[1]) == L"--foreground") {
    print("foreground", captionOf(GetForegroundWindow()));
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: fwx-window-probe CAPTION | --foreground\n");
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
