/*
 * sleeper: the floor for timer accuracy on this machine. Sleeps to absolute
 * deadlines every INTERVAL_MS, COUNT times, as plainly as a program can, and
 * prints how late it woke each time, in milliseconds.
 *
 *   sleeper INTERVAL_MS COUNT
 */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: sleeper INTERVAL_MS COUNT\n");
        return 2;
    }
    const long interval_ns = atol(argv[1]) * 1000000L;
    const int count = atoi(argv[2]);
    struct timespec start, due, now;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (int k = 1; k <= count; ++k) {
        const long long at = start.tv_sec * 1000000000LL + start.tv_nsec + k * (long long)interval_ns;
        due.tv_sec = at / 1000000000LL;
        due.tv_nsec = at % 1000000000LL;
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, NULL) != 0) {
        }
        clock_gettime(CLOCK_MONOTONIC, &now);
        printf("%.3f\n", ((now.tv_sec - due.tv_sec) * 1000000000LL + (now.tv_nsec - due.tv_nsec)) / 1e6);
    }
    return 0;
}
