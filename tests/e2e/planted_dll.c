/* A library of someone else's, as it may lie beside vorna.exe in a Downloads
 * folder under a system library's name: loaded, it leaves a file named
 * "planted-dll-ran" beside itself. It serves nothing. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved)
{
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        wchar_t path[MAX_PATH];
        DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
        while (length > 0 && path[length - 1] != L'\\')
            --length;
        if (length > 0 && length + 16 < MAX_PATH) {
            lstrcpyW(path + length, L"planted-dll-ran");
            HANDLE trace = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
            if (trace != INVALID_HANDLE_VALUE)
                CloseHandle(trace);
        }
    }
    return TRUE;
}
