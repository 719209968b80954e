// Before any of the program's code runs, the C runtime's start-up included:
// a TLS callback, which the loader calls once it has mapped the program and
// its imports, before their start-up code. From here on, the libraries
// loaded by name, by the program or for it (the stack protector's start-up
// asks ADVAPI32 for random bytes, which loads bcrypt and crypt32), come
// from the system's folder only, never from the program's own: a Downloads
// folder, where anyone's DLL may lie beside it.

#include <windows.h>

namespace {

void NTAPI searchSystemFolderOnly(PVOID, DWORD reason, PVOID)
{
    // It cannot fail with a valid flag.
    if (reason == DLL_PROCESS_ATTACH)
        SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

} // namespace

// The C runtime's TLS directory calls what lies between .CRT$XLA and .CRT$XLZ.
extern "C" __attribute__((section(".CRT$XLB"), used)) const PIMAGE_TLS_CALLBACK vornaSearchSystemFolderOnly = searchSystemFolderOnly;
