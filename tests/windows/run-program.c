/* Starts the program named on its command line with the arguments after it,
   waits for it and prints the exit code Windows reports for it, apart from
   the exit status of Wine itself: "program-start" once the process exists,
   "program-exit=N" once it has ended. When Windows cannot create the process
   it prints "program-not-started: error N" and exits with 3; such a launch
   never ran the program, so the caller makes it again. The program gets this
   one's standard handles: its output lands where the caller sent this one's.
   With --no-console first, the program starts as Explorer starts it: no
   standard handles, and no console of this one's to attach to.
   Built by run.sh with the cross compiler and run under Wine. */
#include <windows.h>
#include <stdio.h>
#include <wchar.h>

/* The command line after its first word. */
static wchar_t* afterFirstWord(wchar_t* p) {
    if (*p == L'"') {
        ++p;
        while (*p && *p != L'"') ++p;
        if (*p) ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t') ++p;
    }
    while (*p == L' ' || *p == L'\t') ++p;
    return p;
}

/* A copy of a standard handle that the program can inherit. */
static HANDLE inheritable(DWORD which) {
    HANDLE handle = GetStdHandle(which);
    HANDLE copy = NULL;
    if (handle == NULL || handle == INVALID_HANDLE_VALUE) return handle;
    if (!DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS))
        return handle;
    return copy;
}

int main(void) {
    wchar_t* command = afterFirstWord(GetCommandLineW());
    const int noConsole = wcsncmp(command, L"--no-console ", 13) == 0;
    STARTUPINFOW startup;
    PROCESS_INFORMATION process;
    DWORD code = 0;
    if (noConsole) command = afterFirstWord(command);
    if (*command == L'\0') {
        fprintf(stderr, "usage: run-program [--no-console] PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    if (noConsole) {
        /* Our own lines still go out through the handles the caller gave us. */
        FreeConsole();
    } else {
        startup.hStdInput = inheritable(STD_INPUT_HANDLE);
        startup.hStdOutput = inheritable(STD_OUTPUT_HANDLE);
        startup.hStdError = inheritable(STD_ERROR_HANDLE);
    }
    if (!CreateProcessW(NULL, command, NULL, NULL, !noConsole, noConsole ? DETACHED_PROCESS : 0, NULL, NULL, &startup,
                        &process)) {
        printf("program-not-started: error %lu\n", GetLastError());
        fflush(stdout);
        return 3;
    }
    printf("program-start\n");
    fflush(stdout);
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &code);
    printf("program-exit=%lu\n", code);
    fflush(stdout);
    return 0;
}
