/*
 * window_probe: what a program costs to bring up a window, seen from outside.
 *
 *   window_probe map SETTLE_MS PROGRAM [ARG...]
 *     Starts PROGRAM and prints "MICROSECONDS RSS_KB PSS_KB DRAWN_US": the
 *     time from exec to the first top-level window mapped on the display
 *     (watched through the root window's map notifications, not by polling),
 *     the memory of the process SETTLE_MS later, and the time from exec to the
 *     first drawing on the screen after that map (X DAMAGE on the root; -1 if
 *     none came within SETTLE_MS). Then ends it. A program can map its window
 *     early and fill it late: the second time is when the user sees it.
 *   window_probe cpu PROGRAM [ARG...]
 *     Runs PROGRAM to its end and prints "CPU_SECONDS STATUS".
 */
#define _GNU_SOURCE
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

static double seconds(struct timeval t) { return t.tv_sec + t.tv_usec / 1e6; }

static long microseconds_between(struct timespec a, struct timespec b)
{
    return (b.tv_sec - a.tv_sec) * 1000000L + (b.tv_nsec - a.tv_nsec) / 1000L;
}

static pid_t spawn(char **argv)
{
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        perror(argv[0]);
        _exit(127);
    }
    return pid;
}

static long smaps_field(pid_t pid, const char *field)
{
    char path[64], line[256];
    long value = -1;
    snprintf(path, sizeof path, "/proc/%d/smaps_rollup", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    size_t n = strlen(field);
    while (fgets(line, sizeof line, f))
        if (strncmp(line, field, n) == 0 && line[n] == ':')
            value = strtol(line + n + 1, NULL, 10);
    fclose(f);
    return value;
}

static int map(long settle_ms, char **argv)
{
    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "window_probe: cannot open the display\n");
        return 2;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        fprintf(stderr, "window_probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    free(xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask)));
    xcb_damage_create(c, xcb_generate_id(c), root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(c);

    struct timespec start, mapped, now;
    long drawn_us = -1;
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t pid = spawn(argv);
    alarm(60);
    xcb_generic_event_t *event;
    while ((event = xcb_wait_for_event(c))) {
        int type = event->response_type & ~0x80;
        int top_level = type == XCB_MAP_NOTIFY && !((xcb_map_notify_event_t *)event)->override_redirect;
        free(event);
        if (top_level)
            break;
    }
    clock_gettime(CLOCK_MONOTONIC, &mapped);
    // Drawing can only follow the map; events come in the order the server made them.
    for (now = mapped; microseconds_between(mapped, now) < settle_ms * 1000L; clock_gettime(CLOCK_MONOTONIC, &now)) {
        while ((event = xcb_poll_for_event(c))) {
            int type = event->response_type & ~0x80;
            free(event);
            if (type == damage->first_event + XCB_DAMAGE_NOTIFY && drawn_us < 0) {
                clock_gettime(CLOCK_MONOTONIC, &now);
                drawn_us = microseconds_between(start, now);
            }
        }
        struct pollfd fd = {xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, (int)(settle_ms - microseconds_between(mapped, now) / 1000L) + 1);
    }
    long rss = smaps_field(pid, "Rss"), pss = smaps_field(pid, "Pss");
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    xcb_disconnect(c);
    printf("%ld %ld %ld %ld\n", microseconds_between(start, mapped), rss, pss, drawn_us);
    return 0;
}

static int cpu(char **argv)
{
    pid_t pid = spawn(argv);
    int status;
    struct rusage usage;
    wait4(pid, &status, 0, &usage);
    printf("%.3f %d\n", seconds(usage.ru_utime) + seconds(usage.ru_stime), WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}

int main(int argc, char **argv)
{
    if (argc >= 4 && strcmp(argv[1], "map") == 0)
        return map(atol(argv[2]), argv + 3);
    if (argc >= 3 && strcmp(argv[1], "cpu") == 0)
        return cpu(argv + 2);
    fprintf(stderr, "usage: window_probe map SETTLE_MS PROGRAM [ARG...] | window_probe cpu PROGRAM [ARG...]\n");
    return 2;
}
