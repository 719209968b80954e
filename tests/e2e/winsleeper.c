/*
 * winsleeper: the floor for timer accuracy of a Windows program under Wine.
 * Waits to deadlines every INTERVAL_MS, COUNT times, on a wait that Wine's
 * server times, as a window's timer is, and prints how late it woke each
 * time, in milliseconds.
 *
 *   winsleeper INTERVAL_MS COUNT
 *
 * A native sleeper beside it does not see what delays every Wine process
 * at once: Wine's server is one thread, and while it writes the registry
 * out (30 s after a process changed it, as every process does at its start,
 * registering the fonts it finds) no timer of any Wine process fires.
 */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: winsleeper INTERVAL_MS COUNT\n");
        return 2;
    }
    const long long interval = atoll(argv[1]);
    const int count = atoi(argv[2]);
    /* Never set: the wait ends only when the server times it out. */
    const HANDLE never = CreateEventW(NULL, TRUE, FALSE, NULL);
    LARGE_INTEGER frequency, start, now;
    if (!never || !QueryPerformanceFrequency(&frequency)) {
        fprintf(stderr, "winsleeper: no event or clock\n");
        return 1;
    }
    QueryPerformanceCounter(&start);
    for (int k = 1; k <= count; ++k) {
        const double due = (double)(k * interval);
        double at;
        for (;;) {
            QueryPerformanceCounter(&now);
            at = (double)(now.QuadPart - start.QuadPart) * 1000.0 / (double)frequency.QuadPart;
            if (at >= due)
                break;
            WaitForSingleObject(never, (DWORD)(due - at) + 1);
        }
        printf("%.3f\n", at - due);
    }
    fflush(stdout);
    return 0;
}
