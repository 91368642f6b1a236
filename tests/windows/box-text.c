/* Prints the title and the message of the message box with the given title
   ("Error" when none is given) that is showing on this Wine prefix's
   desktop: the title on the first line, the message's lines after it, in
   UTF-8. With --close it then presses the box's OK button. Exits with 1
   while there is no such box (the caller polls), with 0 once it printed one.
   A window of that title without a text control (the show's own window, also
   titled "Veldmarch") is not a box. Built by run.sh with the cross compiler
   and run under Wine beside the program that shows the box. */
#include <windows.h>
#include <stdio.h>
#include <string.h>

static wchar_t wanted[64] = L"Error";
static HWND box;
static HWND message;

/* The message is the box's static control that has text (the icon's has none). */
static BOOL CALLBACK findMessage(HWND child, LPARAM unused) {
    wchar_t kind[16];
    (void)unused;
    if (GetClassNameW(child, kind, 16) && lstrcmpiW(kind, L"Static") == 0 && GetWindowTextLengthW(child) > 0) {
        message = child;
        return FALSE;
    }
    return TRUE;
}

static BOOL CALLBACK findBox(HWND window, LPARAM unused) {
    wchar_t title[64];
    (void)unused;
    if (!IsWindowVisible(window)) return TRUE;
    if (GetWindowTextW(window, title, 64) > 0 && lstrcmpW(title, wanted) == 0) {
        message = NULL;
        EnumChildWindows(window, findMessage, 0);
        if (message) {
            box = window;
            return FALSE;
        }
    }
    return TRUE;
}

static void printUtf8(HWND window) {
    static wchar_t wide[4096];
    static char narrow[16384];
    GetWindowTextW(window, wide, 4096);
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, narrow, sizeof narrow, NULL, NULL);
    fputs(narrow, stdout);
    fputc('\n', stdout);
}

int main(int argc, char** argv) {
    int close = 0;
    int i;
    for (i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--close") == 0) close = 1;
        else MultiByteToWideChar(CP_UTF8, 0, argv[i], -1, wanted, 64);
    }
    EnumWindows(findBox, 0);
    if (!box) return 1;
    printUtf8(box);
    printUtf8(message);
    fflush(stdout);
    if (close) PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return 0;
}
