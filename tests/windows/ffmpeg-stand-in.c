/* A stand-in for ffmpeg.exe in the Windows checks: writes the arguments it
   got, as the C run-time split its command line, one a line in UTF-8, to
   ffmpeg-arguments.txt in the working folder, then reads its standard input
   to the end and adds "stdin-bytes=N". Exits with 0, as ffmpeg does when
   the encoding went well. Built by run.sh with the cross compiler. */
#include <windows.h>
#include <shellapi.h>
#include <stdio.h>

int main(void) {
    int count = 0;
    int i;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    FILE* out = _wfopen(L"ffmpeg-arguments.txt", L"wb");
    static char narrow[65536];
    static unsigned char buffer[65536];
    unsigned long long bytes = 0;
    DWORD got = 0;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (!arguments || !out) return 3;
    for (i = 1; i < count; ++i) {
        WideCharToMultiByte(CP_UTF8, 0, arguments[i], -1, narrow, sizeof narrow, NULL, NULL);
        fprintf(out, "%s\n", narrow);
    }
    while (ReadFile(input, buffer, sizeof buffer, &got, NULL) && got > 0) bytes += got;
    fprintf(out, "stdin-bytes=%llu\n", bytes);
    fclose(out);
    return 0;
}
