/* A stand-in for the game under Wine: one Win32 window that logs what a game's message loop
 * receives, one line per message, to the file named by the first argument:
 *   "ready"                 once the window is shown and active
 *   "char <hex>"            WM_CHAR, one UTF-16 unit
 *   "syschar <hex>"         WM_SYSCHAR (a character typed with Alt)
 *   "deadchar <hex>"        WM_DEADCHAR
 *   "keydown <vk> <alt>"    WM_KEYDOWN / WM_SYSKEYDOWN, the virtual key and whether Alt was down
 *   "keyup <vk>"            WM_KEYUP / WM_SYSKEYUP
 * With a second argument N, the program empties its queue only once every N milliseconds, as
 * a busy game that reads its input once per frame. The executable is named gw2-64.exe, so
 * Wine gives its window the game's X class. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

static FILE *logFile;

static void logLine(const char *kind, unsigned value, int extra)
{
    if (extra >= 0)
        fprintf(logFile, "%s %x %d\n", kind, value, extra);
    else
        fprintf(logFile, "%s %x\n", kind, value);
    fflush(logFile);
}

static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR:
        logLine("char", (unsigned)wParam, -1);
        return 0;
    case WM_SYSCHAR:
        logLine("syschar", (unsigned)wParam, -1);
        return 0;
    case WM_DEADCHAR:
        logLine("deadchar", (unsigned)wParam, -1);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        logLine("keydown", (unsigned)wParam, (lParam >> 29) & 1);
        return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        logLine("keyup", (unsigned)wParam, -1);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    logFile = fopen(argv[1], "ab"); /* no CR before each line feed */
    if (!logFile)
        return 3;
    const DWORD frame = argc > 2 ? (DWORD)atoi(argv[2]) : 0;

    WNDCLASSW windowClass = {0};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(NULL);
    windowClass.lpszClassName = L"gw2-64.exe";
    windowClass.hCursor = LoadCursor(NULL, IDC_ARROW);
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"gw2-64.exe", L"Guild Wars 2", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600,
                                NULL, NULL, windowClass.hInstance, NULL);
    if (!window)
        return 4;
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(window);
    int ready = 0;
    MSG message;
    for (;;) {
        if (frame == 0) {
            if (GetMessageW(&message, NULL, 0, 0) <= 0)
                break;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } else {
            while (PeekMessageW(&message, NULL, 0, 0, PM_REMOVE)) {
                if (message.message == WM_QUIT)
                    return 0;
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            Sleep(frame);
        }
        if (!ready && GetForegroundWindow() == window && IsWindowVisible(window)) {
            ready = 1;
            fputs("ready\n", logFile);
            fflush(logFile);
        }
    }
    return 0;
}
