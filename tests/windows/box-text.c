/* Prints the title and the message of the message box titled "Error" that is
   showing on this Wine prefix's desktop: the title on the first line, the
   message's lines after it, in UTF-8. Exits with 1 while there is no such box
   (the caller polls), with 0 once it printed one. Built by run.sh with the
   cross compiler and run under Wine beside the program that shows the box. */
#include <windows.h>
#include <stdio.h>

static HWND box;
static HWND message;

static BOOL CALLBACK findBox(HWND window, LPARAM unused) {
    wchar_t title[64];
    (void)unused;
    if (!IsWindowVisible(window)) return TRUE;
    if (GetWindowTextW(window, title, 64) == 5 && lstrcmpW(title, L"Error") == 0) {
        box = window;
        return FALSE;
    }
    return TRUE;
}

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

static void printUtf8(HWND window) {
    static wchar_t wide[4096];
    static char narrow[16384];
    GetWindowTextW(window, wide, 4096);
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, narrow, sizeof narrow, NULL, NULL);
    fputs(narrow, stdout);
    fputc('\n', stdout);
}

int main(void) {
    EnumWindows(findBox, 0);
    if (!box) return 1;
    EnumChildWindows(box, findMessage, 0);
    if (!message) return 1;
    printUtf8(box);
    printUtf8(message);
    return 0;
}
